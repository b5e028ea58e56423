#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// A painted item that holds its texture only while it is shown and has something to draw. The scene graph
// builds a node for every item with contents, hidden or not, and a painted node keeps a pixmap of the
// item's size (with the software renderer, a paint engine as well): a page that is not shown, a control's
// unused icon or a hidden focus ring would each keep one. Here the node goes when the item is hidden or
// has nothing to draw, and is painted again when it is shown.
//
// The node's texture is never offered to other items (no item here is a texture source).
class PaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem *parent = nullptr);

protected:
    // Whether paint() would draw anything; asked at every sync after update().
    [[nodiscard]] virtual bool hasDrawing() const = 0;

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
};

// A painted shape of one colour: its inputs are properties announced by `appearanceChanged`, and it is
// repainted whenever one of them or its size changes. Nothing is drawn in a colour with no alpha.
class ShapeItem : public PaintedItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)

public:
    explicit ShapeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color) { assign(m_color, color); }

signals:
    void appearanceChanged();

protected:
    [[nodiscard]] bool hasDrawing() const override { return m_color.alpha() != 0; }

    // Sets an input; a new value is announced and redrawn.
    template <typename T>
    void assign(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        emit appearanceChanged();
        update();
    }

private:
    QColor m_color = Qt::transparent;
};
