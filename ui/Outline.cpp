#include "Outline.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

Outline::Outline(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void Outline::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit appearanceChanged();
    update();
}

void Outline::setRadius(qreal radius)
{
    radius = std::max(radius, 0.0);
    if (radius == m_radius)
        return;
    m_radius = radius;
    emit appearanceChanged();
    update();
}

void Outline::setLineWidth(qreal lineWidth)
{
    lineWidth = std::max(lineWidth, 0.0);
    if (lineWidth == m_lineWidth)
        return;
    m_lineWidth = lineWidth;
    emit appearanceChanged();
    update();
}

bool Outline::hasDrawing() const
{
    return m_color.alpha() != 0 && m_lineWidth > 0 && width() > 0 && height() > 0;
}

void Outline::paint(QPainter *painter)
{
    // The stroke's centre line, half a line inside the edge; corners never rounder than the item allows.
    const qreal half = m_lineWidth / 2;
    const QRectF centre = QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half);
    if (centre.width() < 0 || centre.height() < 0)
        return;
    const qreal corner = std::clamp(m_radius - half, 0.0, std::min(centre.width(), centre.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_lineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(centre, corner, corner);
}
