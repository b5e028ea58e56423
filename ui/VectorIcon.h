#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "PaintedItem.h"

#include <optional>
#include <vector>

// Parses SVG path data (M L H V C Q A Z, absolute and relative, implicit repeats) into a path; nothing
// when the text is malformed.
std::optional<QPainterPath> parseSvgPath(QStringView data);

// The drawing calls an icon makes, recorded for replay: a small part of the HTML canvas 2D context (paths,
// arcs, curves, strokes and fills, translate and scale) with the same meaning, so that an icon's drawing
// code reads like canvas code. `path` takes SVG path data.
class IconContext : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor strokeStyle MEMBER m_strokeStyle)
    Q_PROPERTY(QColor fillStyle MEMBER m_fillStyle)
    Q_PROPERTY(qreal lineWidth MEMBER m_lineWidth)
    Q_PROPERTY(QString lineCap READ lineCap WRITE setLineCap)
    Q_PROPERTY(QString lineJoin READ lineJoin WRITE setLineJoin)
    Q_PROPERTY(int fillRule READ fillRule WRITE setFillRule)
    Q_PROPERTY(QString path READ pathData WRITE setPath)

public:
    struct Operation
    {
        QPainterPath path;
        std::optional<QPen> pen; // a stroke, else a fill
        QColor fill;
    };

    using QObject::QObject;

    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearRect(qreal, qreal, qreal, qreal) {}
    Q_INVOKABLE void save();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void translate(qreal x, qreal y);
    Q_INVOKABLE void scale(qreal x, qreal y);
    Q_INVOKABLE void beginPath();
    Q_INVOKABLE void closePath();
    Q_INVOKABLE void moveTo(qreal x, qreal y);
    Q_INVOKABLE void lineTo(qreal x, qreal y);
    Q_INVOKABLE void quadraticCurveTo(qreal cx, qreal cy, qreal x, qreal y);
    Q_INVOKABLE void bezierCurveTo(qreal c1x, qreal c1y, qreal c2x, qreal c2y, qreal x, qreal y);
    Q_INVOKABLE void arc(qreal x, qreal y, qreal radius, qreal startAngle, qreal endAngle, bool anticlockwise = false);
    Q_INVOKABLE void rect(qreal x, qreal y, qreal w, qreal h);
    Q_INVOKABLE void roundedRect(qreal x, qreal y, qreal w, qreal h, qreal rx, qreal ry);
    Q_INVOKABLE void fillRect(qreal x, qreal y, qreal w, qreal h);
    Q_INVOKABLE void stroke();
    Q_INVOKABLE void fill();

    [[nodiscard]] QString lineCap() const;
    void setLineCap(const QString &cap);
    [[nodiscard]] QString lineJoin() const;
    void setLineJoin(const QString &join);
    [[nodiscard]] int fillRule() const { return m_fillRule; }
    void setFillRule(int rule);
    [[nodiscard]] QString pathData() const { return {}; }
    void setPath(const QString &data);

    [[nodiscard]] const std::vector<Operation> &operations() const { return m_operations; }

private:
    struct State
    {
        QTransform transform;
        QColor strokeStyle;
        QColor fillStyle;
        qreal lineWidth;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        int fillRule;
    };
    // Adds a piece drawn in user units to the current path, joined to it when `connect`.
    void append(const QPainterPath &local, bool connect);

    QTransform m_transform;
    QColor m_strokeStyle = Qt::black;
    QColor m_fillStyle = Qt::black;
    qreal m_lineWidth = 1;
    Qt::PenCapStyle m_cap = Qt::FlatCap;
    Qt::PenJoinStyle m_join = Qt::MiterJoin;
    int m_fillRule = Qt::WindingFill;
    QPainterPath m_path; // in item units
    bool m_closed = false; // the last call closed the current subpath
    std::vector<State> m_saved;
    std::vector<Operation> m_operations;
};

// A small vector drawing in one texture, recorded from its `drawing` handler (canvas-style calls on
// getContext("2d")) whenever requestPaint() is called or the item's size changes, and redrawn from that
// record. Cheaper than a Canvas: no script runs to draw a frame and no 2D canvas machinery is loaded.
class VectorIcon : public PaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VectorIcon(QQuickItem *parent = nullptr);

    Q_INVOKABLE IconContext *getContext(const QString &type = QStringLiteral("2d"));
    Q_INVOKABLE void requestPaint();

    void paint(QPainter *painter) override;

signals:
    // Draw here, on getContext("2d"), in item units.
    void drawing();

protected:
    [[nodiscard]] bool hasDrawing() const override { return !m_recorded.empty(); }
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    IconContext m_context;
    std::vector<IconContext::Operation> m_recorded;
};
