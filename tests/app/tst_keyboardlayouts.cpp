/*
 * Checks that the focus timer, the page switch and the jot sheet answer to the same physical keys
 * whichever layout is active. Each data row sets one layout, builds the whole application on a
 * temporary store, brings its window to the front and then sends key presses from outside with
 * xdotool. The presses form one running scenario, so each step starts from the state the previous
 * one left. Results are read back from the C++ timer and from QML properties found by object name.
 */
#include "ItemSearch.h"
#include "AppRoot.h"
#include "FocusTimer.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "PreferenceStore.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The program on a real X display (tests/x11/with_screen.sh), its keys typed through the X server under
// several keyboard layouts: xdotool presses physical keys (X keycodes), and the layout decides what they type
// ("س" for S under Arabic, "&" for 1 under French).
namespace {

// X keycodes of the physical keys.
constexpr int keySpace = 65, keyS = 39, keyR = 27, keyJ = 44, key1 = 10, key2 = 11, key3 = 12;

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends here too. The limit is 10 seconds, and the exit code means something only after a
    // normal exit.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

class KeyboardLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display: run through tests/x11/with_screen.sh");
        for (const char *tool : {"xdotool", "setxkbmap"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("xdotool and setxkbmap are needed");
        }
    }

    void cleanupTestCase()
    {
        // The layout is a setting of the X server and outlives this process, so the last row would
        // otherwise leave "fr" active.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            run(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    }

    void timerKeysUnderEachLayout_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("us") << "us";
        QTest::newRow("ara") << "ara";
        QTest::newRow("fr") << "fr";
    }

    void timerKeysUnderEachLayout()
    {
        QFETCH(QString, layout);
        QVERIFY(run(QStringLiteral("setxkbmap"), {layout}));

        QTemporaryDir dir;
        PreferenceStore store(dir.filePath(QStringLiteral("preferences.json")));
        QFuture<void> opened = store.open();
        QTRY_VERIFY(opened.isFinished());
        store.setString(QStringLiteral("settings"), QStringLiteral(R"({"lang":"en","themeMode":"light"})"));
        store.setBool(QStringLiteral("seenGuide"), true);
        AppRoot root(AppRoot::Services{.store = &store});
        MainWindow mainWindow(store);
        // Locals are destroyed in reverse order, so the engine goes before the root, main window
        // and store that its QML was loaded with.
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQuickWindow *window = loadMainFrame(engine, &root, &mainWindow);
        QVERIFY(window);
        mainWindow.attach(window);
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        // wait() counts only signals emitted after it starts, so shownAtStart has to arrive from
        // the event loop, not during the call above.
        QVERIFY(shown.wait());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The X server delivers xdotool's presses to whichever window has the focus, so nothing
        // may be pressed before this one is active.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        FocusTimer *timer = root.focusTimer();
        const auto press = [&](const QString &keys) {
            // xdotool takes a number of several digits as a keycode and a name such as Escape as a
            // key symbol. Thus "39" is the physical S key under every layout.
            QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}));
        };
        const auto focusOn = [&](const char *name) {
            QQuickItem *item = findItem(window->contentItem(), QLatin1String(name));
            QVERIFY(item);
            item->forceActiveFocus(Qt::TabFocusReason);
        };

        // With the focus on the mode switch, then on the play button.
        focusOn("modePomodoro");
        press(QString::number(keySpace));
        // The key event travels through the X server and may arrive after xdotool has exited, so
        // results are polled.
        QTRY_VERIFY(timer->running());
        press(QString::number(keyR));
        QTRY_VERIFY(!timer->running());
        focusOn("playPauseButton");
        press(QString::number(keyS));
        QTRY_COMPARE(timer->phaseIndex(), 1);
        timer->skip();
        press(QString::number(key2));
        QTRY_VERIFY(timer->openSession());
        press(QString::number(key1));
        QTRY_VERIFY(!timer->openSession());

        QQuickItem *pages = findItem(window->contentItem(), QLatin1String("pages"));
        QVERIFY(pages);
        // This sends "ctrl+12", Control with the physical 3 key; pages count from zero, so index 2
        // is expected.
        press(QStringLiteral("ctrl+") + QString::number(key3));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 2);
        press(QStringLiteral("ctrl+") + QString::number(key1));
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 0);

        // J opens the jot sheet (whatever the layout types there, the field stays empty); Escape closes it
        // and keeps nothing.
        QObject *jotSheet = nullptr;
        // The lookup and assignment are repeated at each poll until the sheet exists, leaving the
        // pointer set for the lines below.
        QTRY_VERIFY((jotSheet = findItem(window->contentItem(), QLatin1String("home"))->findChild<QObject *>(QStringLiteral("jotSheet"))));
        press(QString::number(keyJ));
        QTRY_VERIFY(jotSheet->property("opened").toBool());
        QObject *field = jotSheet->property("field").value<QObject *>();
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QString());
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!jotSheet->property("visible").toBool());
        QCOMPARE(root.thoughts()->count(), 0);
    }
};

QTEST_MAIN(KeyboardLayoutsTest)
#include "tst_keyboardlayouts.moc"
