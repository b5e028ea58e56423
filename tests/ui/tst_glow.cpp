#include "Glow.h"

#include <QRect>
#include <QTest>

#include <cmath>

// The glows are pictures: these check their shape where a wrong sign, size or falloff would show.
class GlowTest : public QObject
{
    Q_OBJECT

private slots:
    // A sharp band blurred across: the profile is the band convolved with a Gaussian of the given sigma,
    // to within a few of the 255 levels, and no light is lost.
    void blurFollowsGaussian_data()
    {
        QTest::addColumn<qreal>("sigma");
        QTest::newRow("sigma 3") << 3.0;
        QTest::newRow("sigma 7") << 7.0;
        QTest::newRow("sigma 14") << 14.0;
    }

    void blurFollowsGaussian()
    {
        QFETCH(qreal, sigma);
        constexpr int centre = 150;
        constexpr int band = 5; // columns 148..152
        QImage image(2 * centre + 1, 2 * centre + 1, QImage::Format_Alpha8);
        image.fill(0);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = centre - band / 2; x <= centre + band / 2; ++x)
                image.scanLine(y)[x] = 255;
        }
        blurAlpha(image, sigma);
        const quint8 *row = image.constScanLine(centre); // far from the top and bottom edges
        double total = 0;
        double worst = 0;
        for (int x = 0; x < image.width(); ++x) {
            total += row[x];
            const double d = x - centre;
            const auto cdf = [sigma](double t) { return 0.5 * (1 + std::erf(t / (sigma * M_SQRT2))); };
            const double expected = 255 * (cdf(d + band / 2.0) - cdf(d - band / 2.0));
            worst = std::max(worst, std::abs(row[x] - expected));
        }
        QVERIFY2(std::abs(total - band * 255) < 0.02 * band * 255, qPrintable(QString::number(total)));
        QVERIFY2(worst < 4, qPrintable(QString::number(worst)));
        QCOMPARE(row[centre - 9], row[centre + 9]);
    }

    // A dot spreads alike across and down: both passes of the blur run, with the same widths.
    void blurIsRoundForADot()
    {
        QImage image(121, 121, QImage::Format_Alpha8);
        image.fill(0);
        for (int y = 58; y <= 62; ++y) {
            for (int x = 58; x <= 62; ++x)
                image.scanLine(y)[x] = 255;
        }
        blurAlpha(image, 6);
        const auto at = [&image](int x, int y) { return int(image.constScanLine(y)[x]); };
        QVERIFY(at(60, 60) > 0);
        QVERIFY(at(60, 60) < 255 / 4); // 25 lit pixels spread over a disc of some 400
        for (int d = 0; d <= 24; d += 3) {
            QCOMPARE(at(60 + d, 60), at(60, 60 + d));
            QCOMPARE(at(60 - d, 60), at(60, 60 - d));
        }
        QVERIFY(at(60, 72) > 0);
        QCOMPARE(at(60, 100), 0);
    }

    // Full over the shape and the spread, fading to nothing at the glow radius, the same on every side.
    void softGlowFadesOutward()
    {
        const QColor colour(0x5B, 0x4F, 0xD6, 102);
        // An 80 × 80 circle (radius 40) with a glow of 14 and a spread of 0.25.
        const QImage glow = SoftGlow::render(108, 108, colour, 14, 40, 0.25);
        const auto alpha = [&glow](int x, int y) { return qAlpha(glow.pixel(x, y)); };
        QCOMPARE(alpha(54, 54), 102);            // the centre
        QCOMPARE(alpha(54, 14 + 2), 102);        // just inside the circle's top
        QCOMPARE(alpha(54, 14 - 3), 102);        // within the spread (3.5)
        QVERIFY(alpha(54, 14 - 7) < 102);        // fading
        QVERIFY(alpha(54, 14 - 7) > 10);
        QVERIFY(alpha(54, 0) <= 2);              // half a pixel short of the glow radius
        QCOMPARE(alpha(0, 0), 0);                // a corner, far from the circle
        for (int d = 3; d < 14; ++d)
            QVERIFY(alpha(54, 14 - d) >= alpha(54, 14 - d - 1));
        QCOMPARE(alpha(54, 5), alpha(5, 54));    // left as top
        QCOMPARE(alpha(54, 5), alpha(54, 102));  // bottom as top
        // The colour itself is kept (premultiplied in the image).
        const QColor centre = QColor::fromRgba(qUnpremultiply(glow.pixel(54, 54)));
        QVERIFY(std::abs(centre.red() - 0x5B) <= 2 && std::abs(centre.blue() - 0xD6) <= 2);
    }

    // The arc runs clockwise from the top: a quarter lights the top-right, not the top-left or the bottom.
    void arcGlowRunsClockwiseFromTheTop()
    {
        const qreal size = 2 * (126 + 12 + 42);
        const QImage glow = ArcGlow::render(size, size, 1.0, QColor(0x5B, 0x4F, 0xD6), 0.25, 126, 24, 14);
        const auto alphaAt = [&](double degreesClockwiseFromTop) {
            const double a = degreesClockwiseFromTop * M_PI / 180;
            return qAlpha(glow.pixel(int(size / 2 + 126 * std::sin(a)), int(size / 2 - 126 * std::cos(a))));
        };
        QVERIFY(alphaAt(45) > 150);
        QVERIFY(alphaAt(10) > 100);
        QVERIFY(alphaAt(80) > 100);
        QVERIFY(alphaAt(-45) < 8);
        QVERIFY(alphaAt(180) == 0);
        QVERIFY(alphaAt(135) < 8);

        const QImage none = ArcGlow::render(size, size, 1.0, QColor(0x5B, 0x4F, 0xD6), 0, 126, 24, 14);
        QCOMPARE(qAlpha(none.pixel(int(size / 2), int(size / 2 - 126))), 0);
    }

    // Only the part of the item that the arc and its blur reach is drawn: a short arc keeps to the top, a
    // quarter to the top-right, a half to the right, and more reaches round to the left; the part drawn alone
    // is the same picture as that part of the whole item, and nothing lit lies outside it.
    void arcDrawsOnlyThePartItReaches_data()
    {
        QTest::addColumn<qreal>("progress");
        QTest::addColumn<qreal>("sigma");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("within"); // in item units (of the 360 x 360 item)
        // Ring of radius 126 around (180, 180); the stroke reaches 12 and the blur 3 sigmas past it.
        QTest::newRow("a second of a glow") << 0.0007 << 14.0 << 0.5 << QRect(120, 0, 120, 120);
        QTest::newRow("a quarter of a glow") << 0.25 << 14.0 << 0.5 << QRect(120, 0, 240, 240);
        QTest::newRow("a half of a glow") << 0.5 << 14.0 << 0.5 << QRect(120, 0, 240, 360);
        QTest::newRow("a sharp quarter") << 0.25 << 0.0 << 1.0 << QRect(160, 30, 170, 170);
        QTest::newRow("a sharp quarter at 200 %") << 0.25 << 0.0 << 2.0 << QRect(160, 30, 170, 170);
        QTest::newRow("three quarters of a glow") << 0.75 << 14.0 << 0.5 << QRect(0, 0, 360, 360);
    }

    void arcDrawsOnlyThePartItReaches()
    {
        QFETCH(qreal, progress);
        QFETCH(qreal, sigma);
        QFETCH(qreal, scale);
        QFETCH(QRect, within);
        constexpr qreal size = 360;
        const QColor colour(0x5B, 0x4F, 0xD6);
        const QRect part = ArcGlow::reachedPart(size, size, scale, progress, 126, 24, sigma);
        QVERIFY(!part.isEmpty());
        const QRect allowed(within.topLeft() * scale, within.size() * scale);
        QVERIFY2(allowed.contains(part), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(part.x()).arg(part.y())
                                                        .arg(part.width()).arg(part.height())));

        const QImage whole = ArcGlow::render(size, size, scale, colour, progress, 126, 24, sigma);
        const QImage drawn = ArcGlow::render(size, size, scale, colour, progress, 126, 24, sigma, part);
        QCOMPARE(drawn.size(), part.size());
        int worst = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const int expected = qAlpha(whole.pixel(x, y));
                const int got = part.contains(x, y) ? qAlpha(drawn.pixel(x - part.x(), y - part.y())) : 0;
                worst = std::max(worst, std::abs(expected - got));
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    }

    void arcDrawsNothingForNoProgress()
    {
        QVERIFY(ArcGlow::reachedPart(360, 360, 1, 0, 126, 24, 14).isEmpty());
        QVERIFY(ArcGlow::reachedPart(0, 0, 1, 0.5, 126, 24, 14).isEmpty());
    }

    // The drawn span moves in steps of a pixel of arc length (two at the blurred glow's half resolution):
    // the ends stay exact, nothing drawn stays nothing, and a second of a long countdown is often no change.
    void arcSpanMovesByWholePixels()
    {
        constexpr int full = 360 * 16;
        for (const qreal sigma : {0.0, 14.0}) {
            QCOMPARE(ArcGlow::drawnSpan(0, 126, 1, sigma), 0);
            QCOMPARE(ArcGlow::drawnSpan(1, 126, 1, sigma), full);
            QVERIFY(ArcGlow::drawnSpan(0.0001, 126, 1, sigma) > 0);
            QVERIFY(ArcGlow::drawnSpan(0.9999, 126, 1, sigma) <= full);
        }
        // A 25-minute countdown on a ring of radius 126, second by second.
        // How many seconds of the first minute changed the drawing; -1 when one went back or jumped.
        const auto changes = [](qreal sigma, qreal ratio) {
            int count = 0;
            int last = ArcGlow::drawnSpan(0.5, 126, ratio, sigma);
            for (int second = 1; second <= 60; ++second) {
                const int span = ArcGlow::drawnSpan(0.5 + second / 1500.0, 126, ratio, sigma);
                // Never back, and never more than a step of a few pixels of arc at a time.
                if (span < last || span - last > (sigma > 0 ? 40 : 12))
                    return -1;
                count += span != last ? 1 : 0;
                last = span;
            }
            return count;
        };
        const int sharp = changes(0, 1);
        const int blurred = changes(14, 1);
        QVERIFY2(sharp >= 20 && sharp <= 40, qPrintable(QString::number(sharp)));
        QVERIFY2(blurred >= 5 && blurred < sharp, qPrintable(QString::number(blurred)));
        // Twice the device pixels: finer steps.
        QVERIFY(changes(0, 2) > sharp);
    }
};

QTEST_MAIN(GlowTest)
#include "tst_glow.moc"
