#include "MainWindow.h"
#include "PreferenceStore.h"
#include "WindowBounds.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <sys/stat.h>

#include <optional>
#include <utility>

// Runs on the offscreen platform with one 1920 x 1080 display (see main), so that the window service's
// placing, showing and saving happen on a real platform window.
namespace {

void openNow(PreferenceStore &store)
{
    QFuture<void> opened = store.open();
    QTRY_VERIFY(opened.isFinished());
    opened.waitForFinished();
}

struct Geometry
{
    double x, y, w, h;
};

void storeGeometry(PreferenceStore &store, Geometry g)
{
    store.setDouble(WindowBounds::xKey, g.x);
    store.setDouble(WindowBounds::yKey, g.y);
    store.setDouble(WindowBounds::widthKey, g.w);
    store.setDouble(WindowBounds::heightKey, g.h);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(prefsPath());
    }

    // The saver stores the maximised flag and, only when the window is not maximised, the geometry; what it
    // stores is what a later start reads back from the file.
    void saveWindowBounds_data()
    {
        QTest::addColumn<bool>("maximize");
        QTest::newRow("normal: the flag and the four geometry keys") << false;
        QTest::newRow("maximised: only the flag") << true;
    }

    void saveWindowBounds()
    {
        QFETCH(bool, maximize);
        const Geometry earlier{11, 22, 901, 602};
        QRect normal;
        {
            PreferenceStore store(prefsPath());
            openNow(store);
            storeGeometry(store, earlier);
            QWindow window;
            MainWindow mainWindow(store);
            mainWindow.attach(&window);
            window.setGeometry(130, 90, 1010, 720);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            normal = window.geometry();
            if (maximize) {
                mainWindow.maximizeWindow();
                QTRY_VERIFY(mainWindow.maximized());
                QTRY_VERIFY(window.geometry() != normal);
            }
            mainWindow.saveWindowBounds();
        } // the store writes everything out when it goes

        PreferenceStore reread(prefsPath());
        openNow(reread);
        QCOMPARE(reread.getBool(WindowBounds::maximizedKey), maximize);
        const Geometry expected = maximize ? earlier
                                           : Geometry{double(normal.x()), double(normal.y()), double(normal.width()),
                                                      double(normal.height())};
        QCOMPARE(reread.getDouble(WindowBounds::xKey), expected.x);
        QCOMPARE(reread.getDouble(WindowBounds::yKey), expected.y);
        QCOMPARE(reread.getDouble(WindowBounds::widthKey), expected.w);
        QCOMPARE(reread.getDouble(WindowBounds::heightKey), expected.h);
    }

    // The start-up placement from what is stored, on the 1920 x 1080 display.
    void showWindowAtStart_data()
    {
        QTest::addColumn<bool>("storeBounds");
        QTest::addColumn<bool>("storeMaximized");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("maximized");

        QTest::newRow("first start: 960 x 700 centred") << false << false << QRect(480, 190, 960, 700) << false;
        QTest::newRow("stored bounds: width clamped to 0.85 x 1920, moved inside")
            << true << false << QRect(0, 30, 1632, 700) << false;
        QTest::newRow("maximised; normal size 960 x 700 centred") << true << true << QRect(480, 190, 960, 700)
                                                                  << true;
    }

    void showWindowAtStart()
    {
        QFETCH(bool, storeBounds);
        QFETCH(bool, storeMaximized);
        QFETCH(QRect, geometry);
        QFETCH(bool, maximized);

        PreferenceStore store(prefsPath());
        openNow(store);
        if (storeBounds)
            storeGeometry(store, {-150, 30, 5000, 700});
        if (storeMaximized)
            store.setBool(WindowBounds::maximizedKey, true);

        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        QVERIFY(!window.isVisible());
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());
        QVERIFY(window.isVisible());
        QVERIFY(mainWindow.boundsSaverAttached());
        QCOMPARE(window.minimumSize(), QSize(800, 560));
        QCOMPARE(window.title(), QStringLiteral("Orlisk Focus"));
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));

        if (maximized) {
            QTRY_VERIFY(mainWindow.maximized());
            mainWindow.toggleMaximize();
            QTRY_VERIFY(!mainWindow.maximized());
        }
        QTRY_COMPARE(window.geometry(), geometry);
    }

    // What the first frame does not show is built once that frame is on the screen: the flag follows the
    // first swapped frame; a window that draws none (never shown here, as one started minimised) gets it
    // after a wait all the same.
    void firstFrameShown()
    {
        PreferenceStore store(prefsPath());
        openNow(store);

        QQuickWindow drawn;
        drawn.resize(200, 100);
        MainWindow drawnService(store);
        drawnService.attach(&drawn);
        QSignalSpy swapped(&drawn, &QQuickWindow::frameSwapped);
        QVERIFY(!drawnService.firstFrameShown());
        drawn.show();
        QVERIFY(swapped.wait());
        // With the frame, not with the wait (a quarter of it is a wide margin for one queued call).
        QTRY_VERIFY_WITH_TIMEOUT(drawnService.firstFrameShown(), MainWindow::firstFrameWaitMs / 4);

        QQuickWindow undrawn;
        MainWindow undrawnService(store);
        undrawnService.attach(&undrawn);
        QTest::qWait(200);
        QVERIFY(!undrawnService.firstFrameShown());
        QTRY_VERIFY_WITH_TIMEOUT(undrawnService.firstFrameShown(), MainWindow::firstFrameWaitMs * 3);
    }

    // Placing and showing the window at start stores nothing, whatever was stored: the file is not written
    // (on first start it does not even come into being), also once the geometry has settled.
    void placingAtStartWritesNothing_data()
    {
        QTest::addColumn<bool>("storeBounds");
        QTest::addColumn<bool>("storeMaximized");
        QTest::newRow("first start") << false << false;
        QTest::newRow("stored bounds, width clamped") << true << false;
        QTest::newRow("stored maximised") << true << true;
    }
    void placingAtStartWritesNothing()
    {
        QFETCH(bool, storeBounds);
        QFETCH(bool, storeMaximized);
        if (storeBounds || storeMaximized) {
            PreferenceStore seed(prefsPath());
            openNow(seed);
            storeGeometry(seed, {-150, 30, 5000, 700});
            seed.setBool(WindowBounds::maximizedKey, storeMaximized);
        } // written out here
        const auto fileIdentity = [this]() -> std::optional<std::pair<quint64, QByteArray>> {
            struct stat info{};
            if (::stat(QFile::encodeName(prefsPath()).constData(), &info) != 0)
                return std::nullopt;
            QFile file(prefsPath());
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            return std::pair{quint64(info.st_ino), file.readAll()};
        };
        const auto before = fileIdentity();
        QCOMPARE(before.has_value(), storeBounds || storeMaximized);

        PreferenceStore store(prefsPath());
        openNow(store);
        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());
        QTRY_COMPARE(mainWindow.maximized(), storeMaximized);
        QTest::qWait(3 * MainWindow::settleMs); // let every notification of the placing come in and settle
        store.flush();
        QCOMPARE(fileIdentity(), before); // the same file (not replaced), the same bytes

        // The user's first change is stored.
        if (storeMaximized)
            mainWindow.toggleMaximize();
        else
            window.setPosition(310, 210);
        QTRY_VERIFY(store.getBool(WindowBounds::maximizedKey) == false && store.getDouble(WindowBounds::xKey));
        if (!storeMaximized)
            QTRY_COMPARE(store.getDouble(WindowBounds::xKey), 310.0);
    }

    // Taken to a smaller screen, the window gets that screen's minimum size and, once the move has come to
    // rest, lies wholly inside its work area; back on the large screen the larger minimum returns.
    void fitsTheScreenItIsMovedTo()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        PreferenceStore store(prefsPath());
        openNow(store);
        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());
        QCOMPARE(window.geometry(), QRect(480, 190, 960, 700));

        window.setScreen(screens[1]);
        window.setPosition(2300, 100);
        QTRY_COMPARE(window.minimumSize(), QSize(680, 425));
        const QRect small = screens[1]->availableGeometry();
        QTRY_VERIFY2(small.contains(window.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(window.x()).arg(window.y())
                                                                         .arg(window.width()).arg(window.height())));
        QCOMPARE(window.size(), QSize(680, 425));

        window.setScreen(screens[0]);
        window.setPosition(100, 100);
        QTRY_COMPARE(window.minimumSize(), QSize(800, 560));
        QTRY_VERIFY(window.width() >= 800 && window.height() >= 560);
    }

    // Once shown, the window's own changes are remembered: a move once it has ended, a maximise at once.
    void remembersChangesAfterStart()
    {
        PreferenceStore store(prefsPath());
        openNow(store);
        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());

        window.setPosition(300, 200);
        QTRY_COMPARE(store.getDouble(WindowBounds::xKey), 300.0);
        QCOMPARE(store.getDouble(WindowBounds::yKey), 200.0);
        QCOMPARE(store.getBool(WindowBounds::maximizedKey), false);

        mainWindow.maximizeWindow();
        QTRY_COMPARE(store.getBool(WindowBounds::maximizedKey), true);
        QCOMPARE(store.getDouble(WindowBounds::xKey), 300.0);
    }

    // Bringing the window forward undoes a minimise and keeps a maximised window maximised; a second launch
    // also returns it to its normal size.
    void bringForward_data()
    {
        QTest::addColumn<bool>("secondLaunch");
        QTest::addColumn<bool>("wasMaximized");
        QTest::addColumn<bool>("wasMinimized");
        QTest::addColumn<bool>("maximizedAfter");

        QTest::newRow("phase end, minimised from normal") << false << false << true << false;
        QTest::newRow("phase end, minimised from maximised") << false << true << true << true;
        QTest::newRow("phase end, maximised") << false << true << false << true;
        QTest::newRow("second launch, maximised") << true << true << false << false;
        QTest::newRow("second launch, minimised from maximised") << true << true << true << false;
    }

    void bringForward()
    {
        QFETCH(bool, secondLaunch);
        QFETCH(bool, wasMaximized);
        QFETCH(bool, wasMinimized);
        QFETCH(bool, maximizedAfter);

        PreferenceStore store(prefsPath());
        openNow(store);
        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());
        if (wasMaximized) {
            mainWindow.maximizeWindow();
            QTRY_VERIFY(mainWindow.maximized());
        }
        if (wasMinimized) {
            mainWindow.minimizeWindow();
            QTRY_VERIFY(window.windowStates().testFlag(Qt::WindowMinimized));
        }

        bool done = false;
        if (secondLaunch)
            mainWindow.showOnSecondLaunch();
        else
            mainWindow.bringToFront([&done] { done = true; });
        QTRY_VERIFY(!window.windowStates().testFlag(Qt::WindowMinimized));
        QVERIFY(window.isVisible());
        QTRY_COMPARE(mainWindow.maximized(), maximizedAfter);
        if (!secondLaunch)
            QTRY_VERIFY(done);
    }

private:
    QString prefsPath() const { return m_dir.filePath(QStringLiteral("preferences.json")); }

    QTemporaryDir m_dir;
};

int main(int argc, char *argv[])
{
    // One display of a known size and no synthesized window frames.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
        {"name": "small", "x": 1920, "y": 0, "width": 800, "height": 500, "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());

    // Frames drawn on the processor, which the offscreen platform can show.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow.moc"
