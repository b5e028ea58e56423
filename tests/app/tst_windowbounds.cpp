#include "WindowBounds.h"

#include <QTest>

using WindowBounds::Placement;
using WindowBounds::Stored;
using Kind = WindowBounds::Placement::Kind;

Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(Placement)

namespace {

Stored stored(double x, double y, double w, double h)
{
    return {.x = x, .y = y, .width = w, .height = h};
}

Placement restored(QSizeF size, std::optional<QPointF> topLeft)
{
    return {.kind = Kind::restored, .size = size, .topLeft = topLeft};
}

} // namespace

class WindowBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QSizeF>("workArea");
        QTest::addColumn<Placement>("expected");

        const QSizeF fullHd(1920, 1040);
        QTest::newRow("nothing stored") << Stored{} << fullHd << Placement{.kind = Kind::defaults};
        QTest::newRow("one key missing") << Stored{.x = 10, .y = 10, .width = 900} << fullHd
                                         << Placement{.kind = Kind::defaults};
        QTest::newRow("kept as stored") << stored(100, 50, 1000, 720) << fullHd
                                        << restored({1000, 720}, QPointF(100, 50));
        QTest::newRow("width 5000 -> 0.85 of 1920") << stored(0, 0, 5000, 700) << fullHd
                                                    << restored({1632, 700}, QPointF(0, 0));
        QTest::newRow("width 500 -> 800") << stored(0, 0, 500, 700) << fullHd << restored({800, 700}, QPointF(0, 0));
        QTest::newRow("height 5000 -> 0.85 of 1040") << stored(0, 0, 960, 5000) << fullHd
                                                     << restored({960, 884}, QPointF(0, 0));
        QTest::newRow("height 100 -> 560") << stored(0, 0, 960, 100) << fullHd << restored({960, 560}, QPointF(0, 0));
        QTest::newRow("x -150 kept") << stored(-150, 50, 960, 700) << fullHd << restored({960, 700}, QPointF(-150, 50));
        QTest::newRow("x -160 centred") << stored(-160, 50, 960, 700) << fullHd << restored({960, 700}, std::nullopt);
        QTest::newRow("y -39 kept") << stored(10, -39, 960, 700) << fullHd << restored({960, 700}, QPointF(10, -39));
        QTest::newRow("y -40 centred") << stored(10, -40, 960, 700) << fullHd << restored({960, 700}, std::nullopt);
        QTest::newRow("x width-161 kept") << stored(1759, 10, 960, 700) << fullHd
                                          << restored({960, 700}, QPointF(1759, 10));
        QTest::newRow("x width-160 centred") << stored(1760, 10, 960, 700) << fullHd
                                             << restored({960, 700}, std::nullopt);
        QTest::newRow("y height-40 centred") << stored(10, 1000, 960, 700) << fullHd
                                             << restored({960, 700}, std::nullopt);
        QTest::newRow("maximised: only the flag counts")
            << Stored{.x = -5000, .y = 0, .width = 10, .height = 10, .maximized = true} << QSizeF(300, 200)
            << Placement{.kind = Kind::maximized};
    }

    void placement()
    {
        QFETCH(Stored, stored);
        QFETCH(QSizeF, workArea);
        QFETCH(Placement, expected);
        const Placement actual = WindowBounds::placementFor(stored, workArea);
        QCOMPARE(int(actual.kind), int(expected.kind));
        QCOMPARE(actual.size, expected.size);
        QCOMPARE(actual.topLeft.has_value(), expected.topLeft.has_value());
        if (expected.topLeft)
            QCOMPARE(*actual.topLeft, *expected.topLeft);
    }

    void workAreaTooSmall_data()
    {
        QTest::addColumn<QSizeF>("workArea");
        QTest::newRow("900 x 1000: too narrow") << QSizeF(900, 1000);
        QTest::newRow("1920 x 600: too low") << QSizeF(1920, 600);
        QTest::newRow("no size at all") << QSizeF(0, 0);
    }

    void workAreaTooSmall()
    {
        QFETCH(QSizeF, workArea);
        QVERIFY_THROWS_EXCEPTION(WindowBounds::WorkAreaTooSmall,
                                 (void)WindowBounds::placementFor(stored(0, 0, 960, 700), workArea));
    }

    void centring_data()
    {
        QTest::addColumn<QRectF>("workArea");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("topLeft");
        QTest::newRow("below a top taskbar") << QRectF(0, 40, 1920, 1040) << QSizeF(960, 700) << QPointF(480, 210);
        QTest::newRow("second display at the left")
            << QRectF(-1280, 0, 1280, 984) << QSizeF(960, 700) << QPointF(-1120, 142);
        QTest::newRow("window larger than the area") << QRectF(0, 0, 800, 600) << QSizeF(960, 700)
                                                     << QPointF(-80, -50);
    }

    void centring()
    {
        QFETCH(QRectF, workArea);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, topLeft);
        QCOMPARE(WindowBounds::centredTopLeft(workArea, size), topLeft);
    }
};

QTEST_APPLESS_MAIN(WindowBoundsTest)
#include "tst_windowbounds.moc"
