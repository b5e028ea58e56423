#pragma once

#include "PaintedItem.h"

#include <algorithm>

// A rounded outline `lineWidth` wide along the inside of the item's edge, corners of `radius` (the outer
// edge's). Drawn as a Rectangle's border is, but kept only while shown: a control's hidden focus ring
// costs no texture.
class Outline : public ShapeItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    explicit Outline(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { assign(m_radius, std::max(radius, 0.0)); }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth) { assign(m_lineWidth, std::max(lineWidth, 0.0)); }

    void paint(QPainter *painter) override;

protected:
    [[nodiscard]] bool hasDrawing() const override;

private:
    qreal m_radius = 0;
    qreal m_lineWidth = 1;
};
