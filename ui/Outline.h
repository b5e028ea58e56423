#pragma once

#include <QColor>

#include "PaintedItem.h"

// A rounded outline `lineWidth` wide along the inside of the item's edge, corners of `radius` (the outer
// edge's). Drawn as a Rectangle's border is, but kept only while shown: a control's hidden focus ring
// costs no texture.
class Outline : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY appearanceChanged)

public:
    explicit Outline(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal lineWidth);

    void paint(QPainter *painter) override;

signals:
    void appearanceChanged();

protected:
    [[nodiscard]] bool hasDrawing() const override;

private:
    QColor m_color = Qt::black;
    qreal m_radius = 0;
    qreal m_lineWidth = 1;
};
