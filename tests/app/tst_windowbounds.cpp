/*
 * Checks the arithmetic that decides where and how large the window opens. Work areas go in as
 * plain rectangles and a placement comes back, so no window or screen is needed. One table covers
 * the minimum and default sizes over a range of screens, another how a stored geometry is kept,
 * fitted, moved or replaced, and a last one how an open window is pulled back into a changed work
 * area. The expected sizes rest on one limit: 0.85 of the work area in each direction.
 */
#include "WindowBounds.h"

#include <QTest>

using WindowBounds::Placement;
using WindowBounds::Stored;
using Kind = WindowBounds::Placement::Kind;

// Registered so that a stored geometry can be a table column. The placement's kind travels as an
// int instead.
Q_DECLARE_METATYPE(Stored)

namespace {

// Builds a complete, not maximised record. Rows that need a missing value or the maximised flag
// fill in Stored directly.
Stored stored(double x, double y, double w, double h)
{
    return {.x = x, .y = y, .width = w, .height = h};
}

// Small screens at the usual scalings, as logical work areas (the physical size divided by the scale and
// rounded, as the toolkit reports it), with the minimum and default sizes the window gets there.
struct ScreenCase
{
    const char *name;
    QSizeF workArea;
    QSizeF minimum;
    QSizeF defaults;
};

// Minimum is 800 x 560 and default 960 x 700, each side capped at 0.85 of the work area, rounded
// down. For 1067 x 667 the caps are 906.95 and 566.95, so the default becomes 906 x 566 while the
// minimum still fits. On 683 x 384 both shrink to 580 x 326.
const ScreenCase screenCases[] = {
    {"1366 x 768 at 100 %", {1366, 768}, {800, 560}, {960, 652}},
    {"1366 x 768 at 150 %", {911, 512}, {774, 435}, {774, 435}},
    {"1366 x 768 at 200 %", {683, 384}, {580, 326}, {580, 326}},
    {"1366 x 768 at 250 %", {546, 307}, {464, 260}, {464, 260}},
    {"1600 x 1000 at 100 %", {1600, 1000}, {800, 560}, {960, 700}},
    {"1600 x 1000 at 150 %", {1067, 667}, {800, 560}, {906, 566}},
    {"1600 x 1000 at 200 %", {800, 500}, {680, 425}, {680, 425}},
    {"1600 x 1000 at 250 %", {640, 400}, {544, 340}, {544, 340}},
    {"1920 x 1080 at 100 %", {1920, 1040}, {800, 560}, {960, 700}},
};

} // namespace

class WindowBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    // Minimum and default sizes, and the first start (nothing stored): the default size, centred.
    void sizesAtEachScale_data()
    {
        QTest::addColumn<QSizeF>("workArea");
        QTest::addColumn<QSizeF>("minimum");
        QTest::addColumn<QSizeF>("defaults");
        for (const ScreenCase &c : screenCases)
            QTest::newRow(c.name) << c.workArea << c.minimum << c.defaults;
    }

    // Checks the two size functions alone, then the placements built on them: a first start, a
    // stored size that is too large and one that is too small.
    void sizesAtEachScale()
    {
        QFETCH(QSizeF, workArea);
        QFETCH(QSizeF, minimum);
        QFETCH(QSizeF, defaults);
        QCOMPARE(WindowBounds::minimumSizeFor(workArea), minimum);
        QCOMPARE(WindowBounds::defaultSizeFor(workArea), defaults);

        const QRectF area(QPointF(0, 0), workArea);
        const Placement first = WindowBounds::placementFor(Stored{}, {area}, area);
        QCOMPARE(int(first.kind), int(Kind::defaults));
        QCOMPARE(first.minimum, minimum);
        QCOMPARE(first.geometry.size(), defaults);
        QVERIFY(area.contains(first.geometry));
        // Half a unit of slack, because positions are rounded to whole numbers: 911 - 774 leaves
        // 137, so the exact left edge would be 68.5.
        QVERIFY(qAbs(first.geometry.center().x() - area.center().x()) <= 0.5);
        QVERIFY(qAbs(first.geometry.center().y() - area.center().y()) <= 0.5);

        // What was stored on a large screen comes back within this one: no larger than 0.85 of it, never
        // below its minimum, wholly inside.
        const Placement restored = WindowBounds::placementFor(stored(100, 80, 1920, 1400), {area}, area);
        QCOMPARE(int(restored.kind), int(Kind::restored));
        QCOMPARE(restored.geometry.size(), WindowBounds::largestSizeFor(workArea));
        QVERIFY(area.contains(restored.geometry));
        // 10 x 10 is raised to this screen's own minimum, which may be below 800 x 560.
        const Placement tiny = WindowBounds::placementFor(stored(0, 0, 10, 10), {area}, area);
        QCOMPARE(tiny.geometry.size(), minimum);
    }

    void placement_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QList<QRectF>>("workAreas");
        // The work area of the screen with the pointer, used when the stored position cannot be.
        QTest::addColumn<QRectF>("pointerArea");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRectF>("geometry");

        const QRectF fullHd(0, 0, 1920, 1040);
        const QList<QRectF> one{fullHd};
        const int defaults = int(Kind::defaults), restored = int(Kind::restored), maximized = int(Kind::maximized);
        // Centred: (1920 - 960) / 2 = 480 and (1040 - 700) / 2 = 170.
        QTest::newRow("nothing stored") << Stored{} << one << fullHd << defaults << QRectF(480, 170, 960, 700);
        // The height is absent, so the whole record is dropped; the stored x, y and width are not
        // used either.
        QTest::newRow("one key missing") << Stored{.x = 10, .y = 10, .width = 900} << one << fullHd << defaults
                                         << QRectF(480, 170, 960, 700);
        QTest::newRow("kept as stored") << stored(100, 50, 1000, 720) << one << fullHd << restored
                                        << QRectF(100, 50, 1000, 720);
        QTest::newRow("width 5000 -> 0.85 of 1920") << stored(0, 0, 5000, 700) << one << fullHd << restored
                                                    << QRectF(0, 0, 1632, 700);
        QTest::newRow("width 500 -> 800") << stored(0, 0, 500, 700) << one << fullHd << restored
                                          << QRectF(0, 0, 800, 700);
        QTest::newRow("height 5000 -> 0.85 of 1040") << stored(0, 0, 960, 5000) << one << fullHd << restored
                                                     << QRectF(0, 0, 960, 884);
        // Part of the window's top left is still on the screen, so only x changes, to the left
        // edge. Ten units further, in the next row, the position is given up and the window is
        // centred.
        QTest::newRow("x -150: on the screen, moved inside") << stored(-150, 50, 960, 700) << one << fullHd
                                                             << restored << QRectF(0, 50, 960, 700);
        QTest::newRow("x -160: off it, centred") << stored(-160, 50, 960, 700) << one << fullHd << restored
                                                 << QRectF(480, 170, 960, 700);
        QTest::newRow("y -40: off it, centred") << stored(10, -40, 960, 700) << one << fullHd << restored
                                                << QRectF(480, 170, 960, 700);
        // 1759 is the last whole x still accepted on a 1920 wide area; the window then moves left
        // to 1920 - 960 = 960. At 1760 only 160 units would show, and that counts as off the
        // screen.
        QTest::newRow("x width-161: moved inside") << stored(1759, 10, 960, 700) << one << fullHd << restored
                                                   << QRectF(960, 10, 960, 700);
        QTest::newRow("x width-160: centred") << stored(1760, 10, 960, 700) << one << fullHd << restored
                                              << QRectF(480, 170, 960, 700);
        // The work area starts at y = 40. The stored 10 is 30 above it, near enough to be kept and
        // moved down to 40.
        QTest::newRow("below a top taskbar") << stored(200, 10, 960, 700) << QList<QRectF>{QRectF(0, 40, 1920, 1040)}
                                             << QRectF(0, 40, 1920, 1040) << restored << QRectF(200, 40, 960, 700);
        // Two screens: a small one at the left of the primary.
        const QRectF small(-683, 0, 683, 384);
        // The screen is chosen by the stored position, not by the pointer, and its limits then
        // apply: 0.85 of 683 x 384 gives 580 x 326, which fits at the stored corner.
        QTest::newRow("on the second screen: fitted to it") << stored(-600, 20, 960, 700)
                                                            << QList<QRectF>{fullHd, small} << fullHd << restored
                                                            << QRectF(-600, 20, 580, 326);
        QTest::newRow("saved screen gone: centred under the pointer")
            << stored(-600, 20, 960, 700) << one << fullHd << restored << QRectF(480, 170, 960, 700);
        // The size is fitted to the pointer's screen as well. Centring gives x = -683 + 51.5 =
        // -631.5, rounded to -632, and y = (384 - 326) / 2 = 29.
        QTest::newRow("saved screen gone, pointer on the small one")
            << stored(3000, 20, 960, 700) << QList<QRectF>{fullHd, small} << small << restored
            << QRectF(-632, 29, 580, 326);
        // The stored position and size play no part once the flag is set. The default for 800 x
        // 500 is 680 x 425, centred at 60 and 37.5, which rounds to 38.
        QTest::newRow("maximised: the defaults under the pointer, then maximised")
            << Stored{.x = -5000, .y = 0, .width = 10, .height = 10, .maximized = true} << one
            << QRectF(0, 0, 800, 500) << maximized << QRectF(60, 38, 680, 425);
        // 0.85 of 900 is 765, less than the usual minimum width of 800, so the cap wins over the
        // minimum. The height of 700 is under its cap of 850 and stays.
        QTest::newRow("900 x 1000: fits after all") << stored(0, 0, 960, 700)
                                                    << QList<QRectF>{QRectF(0, 0, 900, 1000)}
                                                    << QRectF(0, 0, 900, 1000) << restored << QRectF(0, 0, 765, 700);
    }

    void placement()
    {
        // This local hides the stored() helper for the rest of the method.
        QFETCH(Stored, stored);
        QFETCH(QList<QRectF>, workAreas);
        QFETCH(QRectF, pointerArea);
        QFETCH(int, kind);
        QFETCH(QRectF, geometry);
        const Placement actual = WindowBounds::placementFor(stored, workAreas, pointerArea);
        QCOMPARE(int(actual.kind), kind);
        QCOMPARE(actual.geometry, geometry);
    }

    // An empty work area leaves no size to compute, so both ways of asking for a placement must
    // throw rather than return an empty rectangle.
    void noWorkArea()
    {
        QVERIFY_THROWS_EXCEPTION(WindowBounds::WorkAreaTooSmall,
                                 (void)WindowBounds::placementFor(stored(0, 0, 960, 700), {QRectF()}, QRectF()));
        QVERIFY_THROWS_EXCEPTION(WindowBounds::WorkAreaTooSmall, (void)WindowBounds::defaultPlacement(QRectF()));
    }

    // After a change of screen or scale: moved inside, shrunk only when larger than the work area.
    void keptInside_data()
    {
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<QRectF>("workArea");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("inside: unchanged") << QRectF(10, 10, 960, 700) << QRectF(0, 0, 1920, 1040)
                                           << QRectF(10, 10, 960, 700);
        // The size stays and x becomes 1920 - 960 = 960.
        QTest::newRow("over the right edge: moved") << QRectF(1500, 10, 960, 700) << QRectF(0, 0, 1920, 1040)
                                                    << QRectF(960, 10, 960, 700);
        // Both sides exceed 800 x 500, so they become 680 x 425. x = 100 still fits, but y has to
        // drop to 500 - 425 = 75.
        QTest::newRow("scale doubled: shrunk to 0.85") << QRectF(100, 100, 960, 700) << QRectF(0, 0, 800, 500)
                                                       << QRectF(100, 75, 680, 425);
        // Each side is judged alone: the height becomes 0.85 of 600 = 510, while the width of 700
        // stays, although it is below the 800 minimum that a stored size would be raised to.
        QTest::newRow("too tall only") << QRectF(50, 0, 700, 700) << QRectF(0, 0, 1366, 600)
                                       << QRectF(50, 0, 700, 510);
    }

    void keptInside()
    {
        QFETCH(QRectF, window);
        QFETCH(QRectF, workArea);
        QFETCH(QRectF, expected);
        QCOMPARE(WindowBounds::keptInside(window, workArea), expected);
    }
};

// Runs without an application object, which is enough as long as the tests only compute with
// rectangles.
QTEST_APPLESS_MAIN(WindowBoundsTest)
#include "tst_windowbounds.moc"
