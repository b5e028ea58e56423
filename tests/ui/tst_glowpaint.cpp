#include "Glow.h"
#include "Outline.h"
#include "VectorIcon.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

namespace {

// An outline that counts how often it is painted.
class CountedOutline : public Outline
{
public:
    using Outline::Outline;
    void paint(QPainter *painter) override
    {
        ++paints;
        Outline::paint(painter);
    }
    int paints = 0;
};

// The colour drawn at (x, y) of the window, in item units.
QColor pixelAt(QQuickWindow &window, qreal x, qreal y)
{
    const qreal ratio = window.effectiveDevicePixelRatio();
    return window.grabWindow().pixelColor(int(x * ratio), int(y * ratio));
}

} // namespace

// The items drawn in a real window: what the recorded drawing and the glows put on screen, at the display's
// scale (this test also runs at 200 %).
class GlowPaintTest : public QObject
{
    Q_OBJECT

private slots:
    void itemsDrawWhatTheyRecord()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(300, 200);

        // A filled square in the left half of a 40 × 40 icon, drawn through the canvas-style context.
        auto *icon = new VectorIcon(window.contentItem());
        icon->setSize({40, 40});
        QColor iconColour(Qt::red);
        connect(icon, &VectorIcon::drawing, icon, [icon, &iconColour] {
            IconContext *ctx = icon->getContext();
            ctx->setProperty("fillStyle", iconColour);
            ctx->fillRect(0, 0, 20, 40);
        });

        auto *glow = new SoftGlow(window.contentItem());
        glow->setPosition({60, 0});
        glow->setSize({80, 80});
        glow->setColor(QColor(0, 0, 255));
        glow->setGlowRadius(20);
        glow->setRadius(20);

        auto *arc = new ArcGlow(window.contentItem());
        arc->setPosition({160, 0});
        arc->setSize({120, 120});
        arc->setColor(QColor(0, 160, 0));
        arc->setProgress(0.25);
        arc->setArcRadius(40);
        arc->setLineWidth(10);
        arc->setSigma(4);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pixel = [&window](qreal x, qreal y) { return pixelAt(window, x, y); };
        QTRY_COMPARE(pixel(10, 20), QColor(Qt::red));
        QCOMPARE(pixel(30, 20), QColor(Qt::white));
        // The glow: its colour over the shape, white beyond its reach.
        QCOMPARE(pixel(100, 40), QColor(0, 0, 255));
        QCOMPARE(pixel(61, 1), QColor(Qt::white));
        // The arc from 12 o'clock to 3 o'clock: lit at 1:30, not at 10:30.
        const QColor lit = pixel(220 + 28.3, 60 - 28.3);
        QVERIFY2(lit.green() > 150 && lit.red() < 150, qPrintable(lit.name()));
        QCOMPARE(pixel(220 - 28.3, 60 - 28.3), QColor(Qt::white));
        QCOMPARE(pixel(220 - 28.3, 60 + 28.3), QColor(Qt::white));
        // Drawn again further round: to 9 o'clock it lights 7:30 as well, still not 10:30.
        arc->setProgress(0.75);
        QTRY_VERIFY2(pixel(220 - 28.3, 60 + 28.3).green() > 150, qPrintable(pixel(220 - 28.3, 60 + 28.3).name()));
        QCOMPARE(pixel(220 - 28.3, 60 - 28.3), QColor(Qt::white));
        QVERIFY(pixel(220 + 28.3, 60 - 28.3).green() > 150);

        // A change of what the drawing depends on is redrawn once asked for.
        iconColour = Qt::blue;
        icon->requestPaint();
        QTRY_COMPARE(pixel(10, 20), QColor(Qt::blue));

        // Destroying an icon while it is in the window is safe.
        delete icon;
        QTRY_COMPARE(pixel(10, 20), QColor(Qt::white));
    }

    // An outline is drawn along the inside of its edge, and only while it is shown: hidden, by itself or with
    // an ancestor, it keeps no texture and is painted again when it comes back.
    void outlineIsDrawnOnlyWhileShown()
    {
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(200, 100);
        auto *group = new QQuickItem(window.contentItem());
        auto *ring = new CountedOutline(group);
        ring->setPosition({10, 10});
        ring->setSize({60, 40});
        ring->setColor(Qt::red);
        ring->setLineWidth(4);
        ring->setRadius(8);
        ring->setVisible(false);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto pixel = [&window](qreal x, qreal y) { return pixelAt(window, x, y); };
        QCOMPARE(pixel(40, 11), QColor(Qt::white));
        QCOMPARE(ring->paints, 0);

        ring->setVisible(true);
        // On the edge, inside the line, and clear in the middle and outside.
        QTRY_COMPARE(pixel(40, 11.5), QColor(Qt::red));
        QCOMPARE(pixel(11.5, 30), QColor(Qt::red));
        QCOMPARE(pixel(40, 30), QColor(Qt::white));
        QCOMPARE(pixel(40, 8), QColor(Qt::white));
        const int painted = ring->paints;
        QVERIFY(painted > 0);

        const std::function<void(bool)> setShown[] = {
            [ring](bool shown) { ring->setVisible(shown); },
            [group](bool shown) { group->setVisible(shown); },
        };
        int paints = painted;
        for (const auto &show : setShown) {
            show(false);
            QTRY_COMPARE(pixel(40, 11.5), QColor(Qt::white));
            show(true);
            QTRY_COMPARE(pixel(40, 11.5), QColor(Qt::red));
            // Drawn anew: the hidden outline had let its texture go.
            QVERIFY(ring->paints > paints);
            paints = ring->paints;
        }

        // Nothing to draw, nothing kept: a transparent outline is not painted.
        ring->setColor(Qt::transparent);
        QTRY_COMPARE(pixel(40, 11.5), QColor(Qt::white));
        QCOMPARE(ring->paints, paints);
    }
};

QTEST_MAIN(GlowPaintTest)
#include "tst_glowpaint.moc"
