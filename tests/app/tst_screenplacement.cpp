/*
 * Checks the main window's start-up size and position against a table of sizes for the screen and
 * scale given in the environment. Before the tests, initTestCase picks the matching row and keeps
 * it with the primary screen's work area. Each data row then fills a fresh preference store, has
 * MainWindow show a plain QWindow from it, and compares the minimum size, the normal size and
 * lastly the outer frame.
 */
#include "MainWindow.h"
#include "PreferenceStore.h"
#include "WindowBounds.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Run on a real X display managed by openbox (tests/x11/with_screen.sh), once per display scaling: the
// window opens wholly inside the work area at the sizes this screen and scale give, whatever was stored.
namespace {

struct Expected
{
    QSize minimum;
    QSize defaults;
    QSize largest;
};

// Logical sizes on the screens the test runs on, by physical size and scaling.
Expected expectedFor(const QByteArray &screen, double scale)
{
    struct Row
    {
        const char *screen;
        double scale;
        Expected expected;
    };
    // Each figure follows from the logical screen, which is the physical size divided by the
    // scale. The largest size is 0.85 of that, rounded down, and it caps the minimum of 800 x 560
    // and the default of 960 x 700. For 1600x1000 at 1.5 the logical width is 1066, so the largest
    // width is 906, the default shrinks from 960 to 906 and the minimum stays 800.
    static const Row rows[] = {
        {"1366x768", 1, {{800, 560}, {960, 652}, {1161, 652}}},
        {"1366x768", 1.5, {{774, 435}, {774, 435}, {774, 435}}},
        {"1366x768", 2, {{580, 326}, {580, 326}, {580, 326}}},
        {"1366x768", 2.5, {{464, 260}, {464, 260}, {464, 260}}},
        {"1600x1000", 1, {{800, 560}, {960, 700}, {1360, 850}}},
        {"1600x1000", 1.5, {{800, 560}, {906, 566}, {906, 566}}},
        {"1600x1000", 2, {{680, 425}, {680, 425}, {680, 425}}},
        {"1600x1000", 2.5, {{544, 340}, {544, 340}, {544, 340}}},
    };
    for (const Row &row : rows) {
        if (screen == row.screen && qFuzzyCompare(scale, row.scale))
            return row.expected;
    }
    // An unlisted screen or scale gives default QSize values of -1 x -1, whose isEmpty() is true;
    // initTestCase relies on that to skip.
    return {};
}

void openNow(PreferenceStore &store)
{
    QFuture<void> opened = store.open();
    // Keeps the event loop running while the store opens, so the preferences are loaded before a
    // test sets or reads values.
    QTRY_VERIFY(opened.isFinished());
    opened.waitForFinished();
}

} // namespace

class ScreenPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_expected = expectedFor(qgetenv("ORLISK_TEST_SCREEN"), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
        // A skip in initTestCase skips the test functions too, so a plain run on some other
        // display does not fail.
        if (m_expected.minimum.isEmpty())
            QSKIP("no expectations for this screen: run through tests/x11/with_screen.sh");
        QVERIFY(QGuiApplication::primaryScreen());
        m_workArea = QGuiApplication::primaryScreen()->availableGeometry();
    }

    void opensInsideTheWorkArea_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expectedSize");
        QTest::newRow("first start") << "" << "defaults";
        QTest::newRow("stored on a 2560 x 1600 screen") << "100,80,1920,1400" << "largest";
        QTest::newRow("stored beyond the screen") << "3000,2000,2400,1800" << "largest";
        QTest::newRow("stored small") << "10,10,300,200" << "minimum";
        QTest::newRow("maximised") << "max" << "defaults";
    }

    void opensInsideTheWorkArea()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expectedSize);
        QTemporaryDir dir;
        PreferenceStore store(dir.filePath(QStringLiteral("preferences.json")));
        openNow(store);
        // Only the flag is stored here, with no geometry, so the window must fall back to the
        // default size once it is un-maximised.
        if (stored == QLatin1String("max")) {
            store.setBool(WindowBounds::maximizedKey, true);
        } else if (!stored.isEmpty()) {
            // The order is x, y, width, height: "10,10,300,200" asks for 300 x 200, which must be
            // raised to the minimum.
            const QStringList v = stored.split(QLatin1Char(','));
            store.setDouble(WindowBounds::xKey, v[0].toDouble());
            store.setDouble(WindowBounds::yKey, v[1].toDouble());
            store.setDouble(WindowBounds::widthKey, v[2].toDouble());
            store.setDouble(WindowBounds::heightKey, v[3].toDouble());
        }

        QWindow window;
        MainWindow mainWindow(store);
        mainWindow.attach(&window);
        // The spy has to exist before the call, and wait() needs the signal to arrive from the
        // event loop afterwards.
        QSignalSpy shown(&mainWindow, &MainWindow::shownAtStart);
        mainWindow.showWindowAtStart();
        QVERIFY(shown.wait());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.minimumSize(), m_expected.minimum);

        if (stored == QLatin1String("max")) {
            QTRY_VERIFY(mainWindow.maximized());
            // The normal size can only be measured after leaving the maximised state.
            mainWindow.toggleMaximize();
            QTRY_VERIFY(!mainWindow.maximized());
        }
        const QSize size = expectedSize == QLatin1String("defaults") ? m_expected.defaults
                           : expectedSize == QLatin1String("largest") ? m_expected.largest
                                                                       : m_expected.minimum;
        // Within one unit: at a fractional scaling the window is a whole number of device pixels.
        const auto near = [&] {
            return qAbs(window.width() - size.width()) <= 1 && qAbs(window.height() - size.height()) <= 1;
        };
        QTRY_VERIFY2(near(), qPrintable(QStringLiteral("%1x%2, not %3x%4")
                                            .arg(window.width()).arg(window.height())
                                            .arg(size.width()).arg(size.height())));
        // What the window manager made of it: the whole window, title bar included, on the screen.
        QTRY_VERIFY2(m_workArea.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1 outside %2").arg(toText(window.frameGeometry()), toText(m_workArea))));
    }

private:
    static QString toText(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    Expected m_expected;
    // In logical pixels, like the window geometry it is compared with.
    QRect m_workArea;
};

QTEST_MAIN(ScreenPlacementTest)
#include "tst_screenplacement.moc"
