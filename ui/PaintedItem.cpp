#include "PaintedItem.h"

#include <QSGNode>

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

QSGNode *PaintedItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    if (!isVisible() || !hasDrawing()) {
        delete oldNode;
        return nullptr;
    }
    return QQuickPaintedItem::updatePaintNode(oldNode, data);
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Shown or hidden, by itself or with an ancestor: the node is built or dropped at the next sync.
    if (change == ItemVisibleHasChanged)
        update();
    QQuickPaintedItem::itemChange(change, value);
}

ShapeItem::ShapeItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}
