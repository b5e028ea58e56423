#include "Outline.h"

#include <QPainter>

Outline::Outline(QQuickItem *parent)
    : ShapeItem(parent)
{
    setAntialiasing(true);
}

bool Outline::hasDrawing() const { return ShapeItem::hasDrawing() && m_lineWidth > 0 && width() > 0 && height() > 0; }

void Outline::paint(QPainter *painter)
{
    // The stroke's centre line, half a line inside the edge; corners never rounder than the item allows.
    const qreal half = m_lineWidth / 2;
    const QRectF centre = QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half);
    if (centre.width() < 0 || centre.height() < 0)
        return;
    const qreal corner = std::clamp(m_radius - half, 0.0, std::min(centre.width(), centre.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color(), m_lineWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(centre, corner, corner);
}
