#include "ItemSearch.h"
#include "AppRoot.h"
#include "CrashLog.h"
#include "ErrorReporter.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "ProblemReports.h"
#include "SoundService.h"
#include "QmlPlugins.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Failures and the crash log as the user meets them: in the program's own frame, in a real (offscreen) window,
// with a real store and a real crash log in a temporary folder.
namespace {

struct Program
{
    explicit Program(int problems = 0)
        : store(dir.filePath(QStringLiteral("preferences.json")))
        , sound(createSystemPlayerBackend(), dir.filePath(QStringLiteral("sounds")))
        , log({QStringLiteral("1.0.0"), QStringLiteral("linux"), QStringLiteral("Test OS")})
    {
        QFuture<void> loading = store.open();
        while (!loading.isFinished())
            QCoreApplication::processEvents();
        store.setString(QStringLiteral("settings"), QStringLiteral(R"({"lang":"en","themeMode":"light"})"));
        store.setBool(QStringLiteral("seenGuide"), true);
        log.openLog(dir.filePath(QStringLiteral("support")));
        for (int i = 0; i < problems; ++i)
            log.record(QStringLiteral("problem %1").arg(i));
        root = std::make_unique<AppRoot>(AppRoot::Services{
            .store = &store,
            .sound = &sound,
            .crashLog = &log,
            .problemOutlets = {.openLink = [this](const QUrl &url) { opened.append(url); return true; },
                               .copyToClipboard = [](const QString &) {}}});
        mainWindow = std::make_unique<MainWindow>(store);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = loadMainFrame(engine, root.get(), mainWindow.get());
        if (window) {
            mainWindow->attach(window);
            QSignalSpy shown(mainWindow.get(), &MainWindow::shownAtStart);
            mainWindow->showWindowAtStart();
            shown.wait();
        }
    }

    // By object name, through the visual item tree.
    [[nodiscard]] QQuickItem *item(const char *name) const { return findItem(window->contentItem(), QLatin1String(name)); }
    void click(const char *name) const
    {
        QQuickItem *it = item(name);
        QVERIFY(it);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint());
    }
    // Shows the settings page and scrolls the problem reports into view.
    void showSettingsWithProblems() const
    {
        click("navEntry2");
        QTRY_COMPARE(item("settingsPage")->property("status").toInt(), 1); // Loader.Ready
    }
    void scrollToEnd() const
    {
        QQuickItem *flick = item("settingsFlickable");
        flick->setProperty("contentY", qMax(0.0, flick->property("contentHeight").toDouble() - flick->height()));
    }

    QTemporaryDir dir;
    PreferenceStore store;
    SoundService sound{createSystemPlayerBackend()};
    CrashLog log;
    QList<QUrl> opened;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<MainWindow> mainWindow;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

} // namespace

class ProblemsInWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A save the disk refuses: the window says so, the crash log keeps it, the new value stays in use; the same
    // failure again at once is neither told nor written twice.
    void failedSaveIsToldAndLogged()
    {
        Program program;
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        program.store.flush();
        // The store's file replaced by a folder: every write from now on fails.
        const QString path = program.store.filePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));

        QQuickItem *message = program.item("windowMessage");
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(), QString());
        SettingsController *controller = program.root->settingsController();
        QSignalSpy failed(controller, &SettingsController::saveFailed);
        controller->updateField(QStringLiteral("workMinutes"), 30);
        QVERIFY(failed.wait());
        QCOMPARE(message->property("text").toString(), ErrorReporter::settingsSaveFailedText());
        QCOMPARE(controller->settings().workMinutes(), 30);

        controller->updateField(QStringLiteral("workMinutes"), 35);
        QVERIFY(failed.wait());
        QCOMPARE(program.log.countEntries(), 1);
        const QString entry = *program.log.readLog();
        QVERIFY(entry.contains(u"\nwhile   : saving the settings\n"));
        QVERIFY(entry.contains(QStringLiteral("\nerror   : the settings could not be written to ") + path + u'\n'));
    }

    // The other failures the user must know of reach the window and the log the same way.
    void otherFailuresAreTold_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("context");
        QTest::newRow("session record") << 0 << ErrorReporter::sessionNotSavedText() << "storing a session record";
        QTest::newRow("sound player") << 1 << ErrorReporter::soundPlayerFailedText() << "starting a sound player";
    }

    void otherFailuresAreTold()
    {
        QFETCH(int, source);
        QFETCH(QString, message);
        QFETCH(QString, context);
        Program program;
        QVERIFY(program.window);
        if (source == 0)
            emit program.root->focusTimer()->failed(QStringLiteral("the record could not be stored"));
        else
            emit program.sound.playerFailed(QStringLiteral("the record could not be stored"));
        QCOMPARE(program.item("windowMessage")->property("text").toString(), message);
        QVERIFY(program.log.readLog()->contains(QStringLiteral("\nwhile   : ") + context
                                                + QStringLiteral("\nerror   : the record could not be stored\n")));
    }

    // The card shows while the log has entries, with their count; "Send to us" opens a mail and keeps the log;
    // "Delete" removes the log and the card with its caption.
    void problemReportsCard_data()
    {
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("countText");
        QTest::newRow("none") << 0 << QString();
        QTest::newRow("one") << 1 << "1 problem recorded";
        QTest::newRow("several") << 3 << "3 problems recorded";
    }

    void problemReportsCard()
    {
        QFETCH(int, problems);
        QFETCH(QString, countText);
        Program program(problems);
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        program.showSettingsWithProblems();
        QQuickItem *group = program.item("problemReportsGroup");
        QVERIFY(group);
        QTRY_COMPARE(group->isVisible(), problems > 0);
        if (problems == 0)
            return;
        QQuickItem *send = program.item("sendProblemsButton");
        // The page's height settles over a few frames: scroll until the buttons are in the window.
        const auto sendRect = [&] { return send->mapRectToScene(QRectF(0, 0, send->width(), send->height())); };
        QTRY_VERIFY2((program.scrollToEnd(), QRectF(QPointF(), program.window->size()).contains(sendRect())),
                     qPrintable(QStringLiteral("%1,%2 %3x%4 contentHeight %5 contentY %6")
                                    .arg(sendRect().x()).arg(sendRect().y()).arg(sendRect().width())
                                    .arg(sendRect().height())
                                    .arg(program.item("settingsFlickable")->property("contentHeight").toDouble())
                                    .arg(program.item("settingsFlickable")->property("contentY").toDouble())));
        QCOMPARE(program.item("problemCount")->property("text").toString(), countText);

        program.click("sendProblemsButton");
        QCOMPARE(program.opened.size(), 1);
        QCOMPARE(program.opened.first().scheme(), QStringLiteral("mailto"));
        QCOMPARE(program.log.countEntries(), problems);
        QVERIFY(group->isVisible());

        QVERIFY(QFile::remove(program.log.logPath())); // gone already: Delete still hides the card
        program.click("deleteProblemsButton");
        QVERIFY(!group->isVisible());
        QCOMPARE(program.root->problemReports()->count(), 0);
    }
};

QTEST_MAIN(ProblemsInWindowTest)
#include "tst_problemsinwindow.moc"
