/*
 * Checks the geometry that parseSvgPath() builds from path strings and that an IconContext records
 * from canvas calls. The tests compare the paths with numbers worked out by hand, so no window is
 * opened and no pixel is read. Bounding boxes settle position and size; the midpoint of an arc
 * shows which way round it went, which a box alone may not.
 */
#include "VectorIcon.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// The tolerance holds for x and y separately, not for the distance, and leaves room for arcs that
// are approximated by curves.
bool near(QPointF a, QPointF b, qreal tolerance = 0.05)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Comparing opposite corners checks position and size at once, and works for the flat boxes of
// straight lines too.
bool near(const QRectF &a, const QRectF &b, qreal tolerance = 0.05)
{
    return near(a.topLeft(), b.topLeft(), tolerance) && near(a.bottomRight(), b.bottomRight(), tolerance);
}

} // namespace

// The icons' drawing: SVG path data and canvas-style calls must give the shapes they name.
class VectorIconTest : public QObject
{
    Q_OBJECT

private slots:
    void parsesPathData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("horizontal line") << "M3 8.5h10" << QRectF(3, 8.5, 10, 0);
        QTest::newRow("two strokes") << "M3.5 3.5L12.5 12.5 M12.5 3.5L3.5 12.5" << QRectF(3.5, 3.5, 9, 9);
        // After the first pair, further pairs repeat the relative line: (1,1), (3,1), (3,3),
        // (1,3).
        QTest::newRow("relative square, implicit lines") << "m1 1l2 0 0 2-2 0z" << QRectF(1, 1, 2, 2);
        // Each arc is half a turn around (12, 13.5) with radius 7.5, hence x from 4.5 to 19.5 and
        // y from 6 to 21.
        QTest::newRow("circle from two arcs") << "M4.5 13.5a7.5 7.5 0 1 0 15 0a7.5 7.5 0 1 0 -15 0Z"
                                              << QRectF(4.5, 6, 15, 15);
        // A minus sign or a second decimal point starts a new number: 1.5, -1.5, .5, .5, a move
        // and then an implicit line.
        QTest::newRow("packed numbers") << "M1.5-1.5.5.5" << QRectF(0.5, -1.5, 1, 2);
        QTest::newRow("vertical, exponent") << "M0 0V1e1" << QRectF(0, 0, 0, 10);
        // The box is that of the curve, not of its control points: the quadratic peaks at 10 / 2 =
        // 5, the cubic at -4 * 3/4 = -3.
        QTest::newRow("curves") << "M0 0Q5 10 10 0C10 -4 0 -4 0 0" << QRectF(0, -3, 10, 8);
    }

    void parsesPathData()
    {
        QFETCH(QString, data);
        QFETCH(QRectF, bounds);
        const std::optional<QPainterPath> path = parseSvgPath(data);
        QVERIFY(path);
        QVERIFY2(near(path->boundingRect(), bounds), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(path->boundingRect().x())
                                                                    .arg(path->boundingRect().y())
                                                                    .arg(path->boundingRect().width())
                                                                    .arg(path->boundingRect().height())));
    }

    void rejectsMalformedData()
    {
        // In turn: no opening move, a missing y, an unknown command, an arc flag other than 0 or
        // 1, and a line with half a point.
        for (const char *data : {"L1 2", "M1", "M1 2 X3 4", "M1 2 A3 3 0 2 0 4 4", "M1 2 L3"})
            QVERIFY2(!parseSvgPath(QString::fromLatin1(data)), data);
    }

    // SVG's sweep flag 1 runs clockwise on screen (y down); the large-arc flag picks the longer way.
    void arcsFollowTheirFlags()
    {
        const qreal d = 10 / std::numbers::sqrt2;
        const std::optional<QPainterPath> clockwise = parseSvgPath(u"M10 0A10 10 0 0 1 0 10");
        QVERIFY(clockwise);
        QVERIFY(near(clockwise->pointAtPercent(0.5), QPointF(d, d)));
        // The same end points with the sweep reversed put the centre at (10, 10) instead of the
        // origin, so the midpoint is about (2.93, 2.93).
        const std::optional<QPainterPath> counter = parseSvgPath(u"M10 0A10 10 0 0 0 0 10");
        QVERIFY(counter);
        QVERIFY(near(counter->pointAtPercent(0.5), QPointF(10 - d, 10 - d)));
        const std::optional<QPainterPath> large = parseSvgPath(u"M10 0A10 10 0 1 1 0 10");
        QVERIFY(large);
        QVERIFY(near(large->pointAtPercent(0.5), QPointF(10 + d, 10 + d)));
        QVERIFY(near(large->boundingRect(), QRectF(0, 0, 20, 20)));
        // Radii too small to reach are scaled up until they do.
        const std::optional<QPainterPath> tooSmall = parseSvgPath(u"M0 0A1 1 0 0 1 10 0");
        QVERIFY(tooSmall);
        // The ends are 10 apart, so the radius grows from 1 to 5 around (5, 0); clockwise from the
        // left end leads over the top, where y is negative.
        QVERIFY(near(tooSmall->pointAtPercent(0.5), QPointF(5, -5)));
    }

    // Canvas arcs: angles clockwise from 3 o'clock, the long way round when anticlockwise.
    void canvasArcsAndTransforms()
    {
        IconContext ctx;
        const qreal d = 10 / std::numbers::sqrt2;
        ctx.beginPath();
        ctx.arc(0, 0, 10, 0, std::numbers::pi / 2);
        ctx.stroke();
        ctx.beginPath();
        ctx.arc(0, 0, 10, 0, std::numbers::pi / 2, true);
        ctx.stroke();
        ctx.save();
        ctx.translate(5, 5);
        ctx.scale(2, 2);
        ctx.setProperty("lineWidth", 1.5);
        ctx.beginPath();
        ctx.arc(12, 12, 9, 0, 2 * std::numbers::pi);
        ctx.stroke();
        ctx.restore();
        ctx.fillRect(1, 2, 3, 4);

        const auto &ops = ctx.operations();
        QCOMPARE(ops.size(), std::size_t(4));
        QVERIFY(near(ops[0].path.pointAtPercent(0.5), QPointF(d, d)));
        // Anticlockwise to the same end angle covers 270 degrees, with the midpoint at 135 degrees
        // back from 3 o'clock.
        QVERIFY(near(ops[1].path.pointAtPercent(0.5), QPointF(-d, -d)));
        QVERIFY(near(ops[2].path.boundingRect(), QRectF(5 + 2 * 3, 5 + 2 * 3, 36, 36)));
        QVERIFY(ops[2].pen);
        // The recorded pen has the scale applied already: 1.5 * 2.
        QCOMPARE(ops[2].pen->widthF(), 3.0);
        // After restore, the transform is the identity again.
        QVERIFY(!ops[3].pen);
        QVERIFY(near(ops[3].path.boundingRect(), QRectF(1, 2, 3, 4)));
    }

    // As on a canvas: fills are non-zero by default, a closed subpath is not joined to what follows, and an
    // arc of radius 0 is a line to its centre.
    void canvasDetails()
    {
        IconContext ctx;
        ctx.beginPath();
        ctx.rect(0, 0, 10, 10);
        ctx.rect(5, 5, 10, 10);
        ctx.fill();
        // (7, 7) lies in both squares, so an even-odd fill would leave it out.
        QVERIFY(ctx.operations().back().path.contains(QPointF(7, 7)));

        ctx.beginPath();
        ctx.moveTo(0, 0);
        ctx.lineTo(10, 0);
        ctx.closePath();
        ctx.arc(20, 0, 5, 0, std::numbers::pi);
        ctx.stroke();
        const QPainterPath &joined = ctx.operations().back().path;
        int moves = 0;
        for (int i = 0; i < joined.elementCount(); ++i)
            moves += joined.elementAt(i).isMoveTo() ? 1 : 0;
        // One move opens the line, the other begins the new subpath after closePath().
        QCOMPARE(moves, 2);

        ctx.beginPath();
        ctx.moveTo(0, 0);
        ctx.arc(4, 3, 0, 0, 1);
        ctx.stroke();
        QVERIFY(near(ctx.operations().back().path.currentPosition(), QPointF(4, 3)));
    }
};

QTEST_MAIN(VectorIconTest)
#include "tst_vectoricon.moc"
