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
// arc is drawn at half resolution (the blur hides it) and scaled up by the scene graph.
//
// Its texture covers only the part of the item that the arc and its blur reach: every frame draws that part
// alone, so a short arc costs a frame a small corner of the item rather than all of it.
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

    // Unused: the item's node is an image node of its own (see updatePaintNode()).
    void paint(QPainter *painter) override;

    // The part of a `width` × `height` item drawn at `scale` that the arc reaches (its stroke, and three
    // sigmas of blur beyond it), in pixels of that drawing; empty when nothing is drawn.
    [[nodiscard]] static QRect reachedPart(qreal width, qreal height, qreal scale, qreal progress, qreal arcRadius,
                                           qreal lineWidth, qreal sigma);
    // The glow over `part` of a `width` × `height` item at `scale` (the whole item when `part` is empty),
    // premultiplied ARGB.
    [[nodiscard]] static QImage render(qreal width, qreal height, qreal scale, QColor color, qreal progress,
                                       qreal arcRadius, qreal lineWidth, qreal sigma, QRect part = {});

    // The span drawn for `progress`, in 1/16 of a degree: rounded to a step of one pixel of arc length at the
    // drawing's resolution (two for a blurred arc, which is drawn at half of it), the ends exact. A change of
    // progress is drawn again only when this moves: a countdown of 25 minutes redraws its arc every two
    // seconds and its glow every eight, not every second.
    [[nodiscard]] static int drawnSpan(qreal progress, qreal arcRadius, qreal devicePixelRatio, qreal sigma);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    // What a texture was drawn from: it is drawn again only when one of these changes.
    struct Drawn
    {
        QSizeF size;
        qreal scale = 0;
        QRgb color = 0;
        int span = 0;
        qreal arcRadius = 0;
        qreal lineWidth = 0;
        qreal sigma = 0;
        bool operator==(const Drawn &) const = default;
    };
    // What the item would draw now (and the span it rounds to, kept in m_drawnSpan).
    [[nodiscard]] Drawn drawing();

    qreal m_progress = 0;
    int m_drawnSpan = 0;
    qreal m_arcRadius = 0;
    qreal m_lineWidth = 1;
    qreal m_sigma = 0;
    Drawn m_drawn;
};

// Blurs the alpha of a premultiplied ARGB image of one colour in place with three box blurs that together
// approximate a Gaussian of `sigma` pixels.
void blurAlpha(QImage &image, qreal sigma);
