/*
 * Builds the whole frame over a preference store in a temporary folder and checks what reaches the
 * window: mirroring, titles and background colour. Each test hands start() a settings string,
 * which is stored before the QML loads and so acts like what an earlier run left behind. Later
 * changes go through the settings controller, and the checks then poll, because the window follows
 * while the event loop runs.
 */
#include "AppRoot.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "QmlPlugins.h"
#include "SettingsController.h"

#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The application frame as the program builds it: theme, language and direction from the stored settings.
class FrameTest : public QObject
{
    Q_OBJECT

    struct Running
    {
        // Members are destroyed from the bottom up: the engine with its QML goes before the main
        // window and root objects handed to it, those before the store they use, and the folder
        // last.
        QTemporaryDir dir;
        std::unique_ptr<PreferenceStore> store;
        std::unique_ptr<AppRoot> root;
        std::unique_ptr<MainWindow> mainWindow;
        std::unique_ptr<QQmlApplicationEngine> engine;
        QQuickWindow *window = nullptr;
        QQuickItem *frame = nullptr;
    };

    // Gives null when no window could be loaded. The frame can still be null when nothing in the
    // window has the object name "frame", so tests that need it check both.
    static std::unique_ptr<Running> start(const QString &storedSettings)
    {
        auto r = std::make_unique<Running>();
        r->store = std::make_unique<PreferenceStore>(r->dir.filePath("preferences.json"));
        QFuture<void> f = r->store->open();
        // Opening is asynchronous: events are kept running until the future finishes, so the
        // values below go into an opened store.
        while (!f.isFinished())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        if (!storedSettings.isEmpty())
            r->store->setString("settings", storedSettings);
        // With the first-run guide marked as seen, the home screen loads in its place.
        r->store->setBool("seenGuide", true);
        r->root = std::make_unique<AppRoot>(AppRoot::Services{.store = r->store.get()});
        r->engine = std::make_unique<QQmlApplicationEngine>();
        r->engine->addImportPath("qrc:/qt/qml");
        r->mainWindow = std::make_unique<MainWindow>(*r->store);
        r->window = loadMainFrame(*r->engine, r->root.get(), r->mainWindow.get());
        if (!r->window)
            return nullptr;
        if (r->window)
            r->mainWindow->attach(r->window); // the start-up window options, as the program gives them
        r->frame = r->window ? r->window->findChild<QQuickItem *>("frame") : nullptr;
        return r;
    }

    // The colour under every page: the window clears to it.
    static QColor pageBackground(QQuickWindow *window) { return window->color(); }

    static bool mirrored(QQuickItem *item)
    {
        // LayoutMirroring is an attached property, so its name is resolved through the imports of
        // the item's own QML context. A failed lookup would read as an invalid value, which
        // toBool() turns into false.
        return QQmlProperty(item, "LayoutMirroring.enabled", qmlContext(item)).read().toBool();
    }

private slots:
    void languageSetsDirectionAndTitle_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("frameTitle");
        QTest::newRow("fresh user") << QString() << false << "Orlisk Focus";
        QTest::newRow("arabic") << R"({"lang":"ar"})" << true << "أورليسك فوكس";
        // There is no "lang" here: the flag alone has to give the same result as the row above.
        QTest::newRow("older arabic flag") << R"({"isArabic":true})" << true << "أورليسك فوكس";
        QTest::newRow("french") << R"({"lang":"fr"})" << false << "Orlisk Focus";
    }
    void languageSetsDirectionAndTitle()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, frameTitle);
        auto app = start(stored);
        QVERIFY(app && app->frame);
        QCOMPARE(mirrored(app->frame), rightToLeft);
        QCOMPARE(app->window->property("frameTitle").toString(), frameTitle);
        QCOMPARE(app->window->title(), QString("Orlisk Focus")); // the system title never changes
    }

    void changingTheLanguageRebuildsTheFrame()
    {
        auto app = start({});
        QVERIFY(app && app->frame);
        QVERIFY(!mirrored(app->frame));
        SettingsController *controller = app->root->settingsController();
        QSignalSpy changed(controller, &SettingsController::settingsChanged);
        controller->updateField("lang", int(AppLang::ar));
        QTRY_COMPARE(changed.count(), 1);
        // The pointer taken at start is read again, so the frame item has to outlive the language
        // change.
        QTRY_VERIFY(mirrored(app->frame));
        controller->updateField("lang", int(AppLang::en));
        QTRY_COMPARE(changed.count(), 2);
        QTRY_VERIFY(!mirrored(app->frame));
    }

    void themeModeChoosesTheBrightness()
    {
        auto app = start(R"({"themeMode":"light"})");
        QVERIFY(app);
        const QColor lightBackground("#F4F4F6");
        QCOMPARE(pageBackground(app->window), lightBackground);
        app->root->settingsController()->updateField("themeMode", int(AppThemeMode::dark));
        // The change animates over 200 ms and ends on the dark page background.
        QTRY_COMPARE_WITH_TIMEOUT(pageBackground(app->window), QColor("#0D0D0D"), 2000);
    }
};

QTEST_MAIN(FrameTest)
#include "tst_frame.moc"
