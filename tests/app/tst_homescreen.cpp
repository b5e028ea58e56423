#include "AppRoot.h"
#include "FocusTimer.h"
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "SettingsController.h"
#include "QmlPlugins.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The whole frame as the program builds it, in a real (offscreen) window.
namespace {

struct Program
{
    // `moreSettings` is added to the stored settings object (e.g. `,"dailyGoalHours":2`); `sessions` is stored
    // under "sessions" when not empty.
    explicit Program(const QString &lang, const QString &moreSettings = {}, const QString &sessions = {})
        : store(dir.filePath(QStringLiteral("preferences.json")))
    {
        QFuture<void> opened = store.open();
        while (!opened.isFinished())
            QCoreApplication::processEvents();
        store.setString(QStringLiteral("settings"),
                        QStringLiteral(R"({"lang":"%1","themeMode":"light"%2})").arg(lang, moreSettings));
        if (!sessions.isEmpty())
            store.setString(QStringLiteral("sessions"), sessions);
        root = std::make_unique<AppRoot>(AppRoot::Services{.store = &store});
        mainWindow = std::make_unique<MainWindow>(store);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.setInitialProperties({{QStringLiteral("appRoot"), QVariant::fromValue(root.get())},
                                     {QStringLiteral("mainWindow"), QVariant::fromValue(mainWindow.get())}});
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Orlisk/App/Main.qml")));
        window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (window) {
            mainWindow->attach(window);
            QSignalSpy shown(mainWindow.get(), &MainWindow::shownAtStart);
            mainWindow->showWindowAtStart();
            shown.wait();
        }
    }

    // By object name, through the visual item tree (which also holds the items that repeaters make).
    [[nodiscard]] QQuickItem *item(const char *name) const { return find(window->contentItem(), QLatin1String(name)); }
    static QQuickItem *find(QQuickItem *under, QLatin1String name)
    {
        for (QQuickItem *child : under->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // Every text the user sees now, by the item's place in the tree: visible items with a non-empty "text" (and
    // not the items inside them, which show that text: a button's label, the dial label's cross-fade).
    [[nodiscard]] QMap<QString, QString> visibleTexts() const
    {
        QMap<QString, QString> texts;
        collectTexts(window->contentItem(), QString(), texts);
        return texts;
    }
    static void collectTexts(QQuickItem *under, const QString &path, QMap<QString, QString> &texts)
    {
        const QList<QQuickItem *> children = under->childItems();
        for (int i = 0; i < children.size(); ++i) {
            QQuickItem *child = children[i];
            if (!child->isVisible())
                continue;
            // QML types' class names carry a number that differs between engines: cut it off.
            QString type = QString::fromLatin1(child->metaObject()->className());
            type.truncate(type.indexOf(QLatin1String("_QML")) == -1 ? type.size() : type.indexOf(QLatin1String("_QML")));
            const QString place = path + u'/' + QString::number(i) + u':'
                                  + (child->objectName().isEmpty() ? type : child->objectName());
            const QVariant text = child->property("text");
            if (text.typeId() == QMetaType::QString && !text.toString().isEmpty())
                texts.insert(place, text.toString());
            else
                collectTexts(child, place, texts);
        }
    }
    void showPage(int index)
    {
        QQuickItem *stack = item("pages");
        QTRY_VERIFY(stack->childItems().size() == 3);
        for (int i : {1, 2}) {
            QQuickItem *loader = stack->childItems().at(i);
            QTRY_COMPARE(loader->property("status").toInt(), 1);
        }
        const QByteArray name = "navEntry" + QByteArray::number(index);
        QTest::mouseClick(window, Qt::LeftButton, {}, rectOf(name.constData()).center().toPoint());
        QTRY_VERIFY(stack->childItems().at(index)->isVisible());
    }

    // The item's horizontal extent in window coordinates.
    [[nodiscard]] QRectF rectOf(const char *name) const
    {
        QQuickItem *it = item(name);
        return it ? it->mapRectToScene(QRectF(0, 0, it->width(), it->height())) : QRectF();
    }

    QTemporaryDir dir;
    PreferenceStore store;
    std::unique_ptr<AppRoot> root;
    std::unique_ptr<MainWindow> mainWindow;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
};

} // namespace

class HomeScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickStyle::setStyle(QStringLiteral("Material")); }

    // The title bar keeps its order in every language; the navigation strip follows the text direction.
    void layoutFollowsLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("stripAtRight");
        QTest::addColumn<QString>("productName");
        QTest::newRow("en") << "en" << false << "Orlisk Focus";
        QTest::newRow("fr") << "fr" << false << "Orlisk Focus";
        QTest::newRow("ar") << "ar" << true << QStringLiteral("أورليسك فوكس");
    }

    void layoutFollowsLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, stripAtRight);
        QFETCH(QString, productName);
        Program program(lang);
        QVERIFY(program.window);
        const qreal width = program.window->width();

        const QRectF name = program.rectOf("productName");
        const QRectF minimize = program.rectOf("minimizeButton");
        const QRectF maximize = program.rectOf("maximizeButton");
        const QRectF close = program.rectOf("closeButton");
        QCOMPARE(program.item("productName")->property("text").toString(), productName);
        QVERIFY(name.left() < 60);
        QVERIFY(name.right() < minimize.left());
        QCOMPARE(minimize.right(), maximize.left());
        QCOMPARE(maximize.right(), close.left());
        QCOMPARE(close.right(), width);
        QCOMPARE(close.size(), QSizeF(46, 44));

        const QRectF strip = program.rectOf("sideNavigation");
        const QRectF pages = program.rectOf("pages");
        QCOMPARE(strip.width(), 76.0);
        QCOMPARE(strip.top(), 44.0);
        if (stripAtRight) {
            QCOMPARE(strip.right(), width);
            QCOMPARE(pages.left(), 0.0);
            QCOMPARE(pages.right(), strip.left() - 1);
        } else {
            QCOMPARE(strip.left(), 0.0);
            QCOMPARE(pages.left(), strip.right() + 1);
            QCOMPARE(pages.right(), width);
        }
    }

    // Choosing an entry shows its page at once; the other pages stay the same objects, merely hidden.
    void pagesStayAlive_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }

    void pagesStayAlive()
    {
        QFETCH(QString, lang);
        Program program(lang);
        QVERIFY(program.window);
        QVERIFY(QTest::qWaitForWindowExposed(program.window));
        QQuickItem *stack = program.item("pages");
        const QList<QQuickItem *> pages = stack->childItems();
        QCOMPARE(pages.size(), 3);
        const auto visiblePage = [&] {
            int shown = -1;
            for (int i = 0; i < pages.size(); ++i) {
                if (pages[i]->isVisible())
                    shown = shown == -1 ? i : -2;
            }
            return shown;
        };
        QCOMPARE(visiblePage(), 0);
        // The second and third pages are built alongside the first frames.
        const auto loadedPage = [&](int index) {
            QQuickItem *loader = pages[index];
            return loader->property("status").toInt() == 1 ? loader->property("item").value<QQuickItem *>() : nullptr;
        };
        QTRY_VERIFY(loadedPage(1));
        QTRY_VERIFY(loadedPage(2));

        for (int index : {2, 1, 1, 0}) {
            const QByteArray name = "navEntry" + QByteArray::number(index);
            const QRectF entry = program.rectOf(name.constData());
            QVERIFY(!entry.isEmpty());
            QTest::mouseClick(program.window, Qt::LeftButton, {}, entry.center().toPoint());
            QCOMPARE(visiblePage(), index);
            QCOMPARE(stack->childItems(), pages);
            if (index > 0) // a loaded page fills the page area once shown
                QTRY_COMPARE(loadedPage(index)->size(), stack->size());
        }
    }

    // Space runs the timer as soon as the window shows, and again after a visit to another page.
    void spaceRunsTheTimer()
    {
        Program program(QStringLiteral("en"));
        QVERIFY(program.window);
        program.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(program.window));
        FocusTimer *timer = program.root->focusTimer();
        QTest::keyClick(program.window, Qt::Key_Space);
        QVERIFY(timer->running());

        for (const char *other : {"navEntry2", "navEntry1"}) {
            QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf(other).center().toPoint());
            QTest::mouseClick(program.window, Qt::LeftButton, {}, program.rectOf("navEntry0").center().toPoint());
            const bool before = timer->running();
            QTest::keyClick(program.window, Qt::Key_Space);
            QCOMPARE(timer->running(), !before);
        }
    }

    // A change of language reaches every text of the page shown at once, as if the window had been opened in
    // the new language, and mirrors the layout for Arabic only.
    void languageSwitchesLive_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("titles"); // a text of the page in English, French, Arabic
        QTest::newRow("timer") << 0 << QStringList{"WORK", "TRAVAIL", "عمل"};
        QTest::newRow("stats") << 1 << QStringList{"Statistics", "Statistiques", "الإحصائيات"};
        QTest::newRow("settings") << 2 << QStringList{"Settings", "Paramètres", "الإعدادات"};
    }
    void languageSwitchesLive()
    {
        QFETCH(int, page);
        QFETCH(QStringList, titles);
        const QDateTime start(QDate::currentDate(), QTime(0, 0));
        const auto local = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); };
        const QString sessions = QStringLiteral(
                                     R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true}])")
                                     .arg(local(start), local(start.addSecs(50 * 60)));
        Program program(QStringLiteral("en"), {}, sessions);
        QVERIFY(program.window);
        program.showPage(page);
        QQuickItem *frame = program.item("frame");
        QVERIFY(frame);
        const auto mirrored = [&] { return QQmlProperty(frame, "LayoutMirroring.enabled", qmlContext(frame)).read().toBool(); };
        SettingsController *controller = program.root->settingsController();
        QSignalSpy changed(controller, &SettingsController::settingsChanged);

        QMap<QString, QString> before = program.visibleTexts();
        QVERIFY(before.values().contains(titles[0]));
        const QList<std::pair<AppLang, QString>> steps{
            {AppLang::fr, "fr"}, {AppLang::ar, "ar"}, {AppLang::en, "en"}};
        for (const auto &[lang, code] : steps) {
            controller->updateField("lang", int(lang));
            QTRY_COMPARE(changed.count(), 1);
            changed.clear();
            // Taken as soon as the controller has notified: nothing waits for a later frame.
            const QMap<QString, QString> now = program.visibleTexts();
            QCOMPARE(mirrored(), lang == AppLang::ar);

            Program fresh(code, {}, sessions);
            QVERIFY(fresh.window);
            fresh.showPage(page);
            const QMap<QString, QString> expected = fresh.visibleTexts();
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                QVERIFY2(expected.contains(it.key()), qPrintable(it.key() + u' ' + it.value()));
            QCOMPARE(now.keys(), expected.keys());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(now.value(it.key()), it.value());
            const int index = lang == AppLang::fr ? 1 : lang == AppLang::ar ? 2 : 0;
            QVERIFY2(now.values().contains(titles[index]), qPrintable(titles[index]));
            QVERIFY(now != before);
            before = now;
        }
    }

    // The timer page shows the daily goal card over the program's own session log and settings.
    void timerPageShowsDailyGoal_data()
    {
        QTest::addColumn<int>("goalHours");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<QString>("progressText");
        QTest::newRow("open") << 8 << false << "2.2 / 8h";
        QTest::newRow("reached") << 2 << true << "2.2 / 2h";
    }

    void timerPageShowsDailyGoal()
    {
        QFETCH(int, goalHours);
        QFETCH(bool, reached);
        QFETCH(QString, progressText);
        // 130 minutes of work that started at midnight today.
        const QDateTime start(QDate::currentDate(), QTime(0, 0));
        const auto local = [](const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); };
        const QString sessions = QStringLiteral(
                                     R"([{"id":"1","startTime":"%1","endTime":"%2","type":"work","completed":true}])")
                                     .arg(local(start), local(start.addSecs(130 * 60)));
        Program program(QStringLiteral("en"), QStringLiteral(R"(,"dailyGoalHours":%1)").arg(goalHours), sessions);
        QVERIFY(program.window);
        QQuickItem *card = program.item("dailyGoalCard");
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QTRY_COMPARE(card->property("todayMinutes").toDouble(), 130.0);
        QCOMPARE(card->property("reached").toBool(), reached);
        QVERIFY(program.item("goalProgressText"));
        QCOMPARE(program.item("goalProgressText")->property("text").toString(), progressText);
    }
};

QTEST_MAIN(HomeScreenTest)
#include "tst_homescreen.moc"
