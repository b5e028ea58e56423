#pragma once

#include <QColor>
#include <QImage>
#include "PaintedItem.h"

// Soft glows drawn into a texture once per change of their inputs. Animating a glow's opacity or position
// then costs no more than drawing an image, and no shader is compiled at run time.

// A glow around a rounded rectangle: the shape is the item shrunk by `glowRadius` on every side, with
// corners of `radius`. The glow is at full strength over the shape and over the first `spread` (0..1) of
// `glowRadius` outside it, then fades smoothly to nothing at `glowRadius`.
class SoftGlow : public ShapeItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal glowRadius READ glowRadius WRITE setGlowRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY appearanceChanged)

public:
    using ShapeItem::ShapeItem;

    [[nodiscard]] qreal glowRadius() const { return m_glowRadius; }
    void setGlowRadius(qreal glowRadius) { assign(m_glowRadius, glowRadius); }
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, radius); }
    [[nodiscard]] qreal spread() const { return m_spread; }
    void setSpread(qreal spread);

    void paint(QPainter *painter) override;

    // The glow of a `width` × `height` item (device pixels), premultiplied ARGB.
    [[nodiscard]] static QImage render(int width, int height, QColor color, qreal glowRadius, qreal radius,
                                       qreal spread);

private:
    qreal m_glowRadius = 0;
    qreal m_radius = 0;
    qreal m_spread = 0;
};

// An arc from the top, clockwise over `progress` (0..1) of a circle of `arcRadius` around the item's centre,
// stroked `lineWidth` wide with round ends and blurred with a Gaussian of `sigma` (sharp when 0). A blurred
// arc is drawn at half resolution (the blur hides it) and scaled up.
class ArcGlow : public ShapeItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY appearanceChanged)
    Q_PROPERTY(qreal arcRadius READ arcRadius WRITE setArcRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)
    Q_PROPERTY(qreal sigma READ sigma WRITE setSigma NOTIFY appearanceChanged)

public:
    using ShapeItem::ShapeItem;

    [[nodiscard]] qreal progress() const { return m_progress; }
    void setProgress(qreal progress);
    [[nodiscard]] qreal arcRadius() const { return m_arcRadius; }
    void setArcRadius(qreal arcRadius) { assign(m_arcRadius, arcRadius); }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth) { assign(m_lineWidth, lineWidth); }
    [[nodiscard]] qreal sigma() const { return m_sigma; }
    void setSigma(qreal sigma) { assign(m_sigma, sigma); }

    void paint(QPainter *painter) override;

    // The glow at `scale` of a `width` × `height` item, premultiplied ARGB.
    [[nodiscard]] static QImage render(qreal width, qreal height, qreal scale, QColor color, qreal progress,
                                       qreal arcRadius, qreal lineWidth, qreal sigma);

    // The span drawn for `progress`, in 1/16 of a degree: rounded to a step of one pixel of arc length at the
    // drawing's resolution (two for a blurred arc, which is drawn at half of it), the ends exact. A change of
    // progress is drawn again only when this moves: a countdown of 25 minutes redraws its arc every two
    // seconds and its glow every eight, not every second.
    [[nodiscard]] static int drawnSpan(qreal progress, qreal arcRadius, qreal devicePixelRatio, qreal sigma);

private:
    void redrawIfSpanMoved();

    qreal m_progress = 0;
    int m_drawnSpan = 0;
    qreal m_arcRadius = 0;
    qreal m_lineWidth = 1;
    qreal m_sigma = 0;
};

// Blurs the alpha of a premultiplied ARGB image of one colour in place with three box blurs that together
// approximate a Gaussian of `sigma` pixels.
void blurAlpha(QImage &image, qreal sigma);
