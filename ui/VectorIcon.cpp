/*
 * Records canvas-style drawing calls and SVG path data as a list of finished paths, and replays
 * that list when the item is painted. A paint request, a change of size or entering a window
 * schedules a polish; there the context is cleared, the `drawing` handler draws on it, and its
 * operations are copied into the item, whose paint() reads only that copy. Points go through the
 * current transform as they are added, so recorded paths are in item units and a later translate
 * or scale does not move them.
 */
#include "VectorIcon.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <numbers>

namespace {

constexpr qreal pi = std::numbers::pi;

// Qt's arc calls take degrees, while the angles here are in radians: pi / 2 becomes 90.
qreal degrees(qreal radians)
{
    return radians * 180 / pi;
}

// Reads SVG path data: numbers and command letters, with commas and white space between them optional
// where the grammar allows.
class PathReader
{
public:
    explicit PathReader(QStringView data)
        : m_data(data)
    {
    }

    void skipSeparators()
    {
        while (m_pos < m_data.size() && (m_data[m_pos].isSpace() || m_data[m_pos] == u','))
            ++m_pos;
    }
    // Trailing separators are skipped first, so text that ends in a space or comma counts as
    // ended.
    [[nodiscard]] bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_data.size();
    }
    // Looks at one character only: a lone "-" passes here and is refused later by number().
    [[nodiscard]] bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_data.size())
            return false;
        const QChar c = m_data[m_pos];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    // Takes any letter, known or not; parseSvgPath() refuses those it does not handle. Before a
    // digit or sign only separators are consumed, which is how a repeated command is noticed.
    [[nodiscard]] std::optional<QChar> command()
    {
        skipSeparators();
        if (m_pos < m_data.size() && m_data[m_pos].isLetter())
            return m_data[m_pos++];
        return std::nullopt;
    }
    // Stops at the first character that cannot continue the number, so packed data splits as SVG
    // allows: "1.5.5-2" gives 1.5, then .5, then -2.
    [[nodiscard]] std::optional<qreal> number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_data.size() && (m_data[m_pos] == u'-' || m_data[m_pos] == u'+'))
            ++m_pos;
        bool digits = false;
        while (m_pos < m_data.size() && m_data[m_pos].isDigit()) {
            ++m_pos;
            digits = true;
        }
        if (m_pos < m_data.size() && m_data[m_pos] == u'.') {
            ++m_pos;
            while (m_pos < m_data.size() && m_data[m_pos].isDigit()) {
                ++m_pos;
                digits = true;
            }
        }
        // A sign or a point without digits is not a number, and the position goes back to where it
        // began.
        if (!digits) {
            m_pos = start;
            return std::nullopt;
        }
        // The exponent is looked at through `p` first and taken only when a digit follows: in
        // "2em" the number is 2 and the reader stays on the e.
        if (m_pos < m_data.size() && (m_data[m_pos] == u'e' || m_data[m_pos] == u'E')) {
            qsizetype p = m_pos + 1;
            if (p < m_data.size() && (m_data[p] == u'-' || m_data[p] == u'+'))
                ++p;
            if (p < m_data.size() && m_data[p].isDigit()) {
                while (p < m_data.size() && m_data[p].isDigit())
                    ++p;
                m_pos = p;
            }
        }
        bool ok = false;
        const qreal value = m_data.sliced(start, m_pos - start).toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
    // An arc flag: one character, 0 or 1.
    [[nodiscard]] std::optional<bool> flag()
    {
        skipSeparators();
        // Flags may be packed against what follows: "0110 10" is flag 0, flag 1, then the numbers
        // 10 and 10, where number() would take the whole 0110.
        if (m_pos < m_data.size() && (m_data[m_pos] == u'0' || m_data[m_pos] == u'1'))
            return m_data[m_pos++] == u'1';
        return std::nullopt;
    }

private:
    // A view, not a copy: the text must outlive the reader.
    QStringView m_data;
    qsizetype m_pos = 0;
};

// The signed angle from u to v, within a half turn either way, from their cross and dot products.
// The lengths cancel out, so the vectors need not be unit ones. From (1, 0) to (0, 1) it is pi /
// 2.
qreal angleBetween(qreal ux, qreal uy, qreal vx, qreal vy)
{
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// An elliptical arc in SVG's endpoint form, from the path's current point to (x2, y2).
void svgArc(QPainterPath &path, qreal rx, qreal ry, qreal rotation, bool largeArc, bool sweep, qreal x2, qreal y2)
{
    const QPointF from = path.currentPosition();
    const qreal x1 = from.x();
    const qreal y1 = from.y();
    rx = std::abs(rx);
    ry = std::abs(ry);
    // With a zero radius there is no ellipse and the arc becomes a straight line; this also keeps
    // zero out of the divisions below.
    if (rx == 0 || ry == 0) {
        path.lineTo(x2, y2);
        return;
    }
    if (x1 == x2 && y1 == y2)
        return;
    const qreal phi = rotation * pi / 180;
    const qreal c = std::cos(phi);
    const qreal s = std::sin(phi);
    const qreal dx = (x1 - x2) / 2;
    const qreal dy = (y1 - y2) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's middle as origin: the
    // start is at (x1p, y1p) and the end at (-x1p, -y1p).
    const qreal x1p = c * dx + s * dy;
    const qreal y1p = -s * dx + c * dy;
    // Above 1, the radii are too small to reach both ends, and both grow by the same factor until
    // the chord just fits. For a chord of 10 and radii of 4, lambda is 25 / 16 and the radii
    // become 5.
    const qreal lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const qreal num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const qreal den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // After the radii were enlarged `num` is zero but for rounding, which can make it slightly
    // negative; the max keeps the root real.
    qreal coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses pass through both ends, and the sign picks one. From (0, 0) to (10, 10) with
    // radii of 10, coef is 1: a small arc has its centre at (0, 10) with sweep and at (10, 0)
    // without.
    if (largeArc == sweep)
        coef = -coef;
    const qreal cxp = coef * rx * y1p / ry;
    const qreal cyp = -coef * ry * x1p / rx;
    const qreal cx = c * cxp - s * cyp + (x1 + x2) / 2;
    const qreal cy = s * cxp + c * cyp + (y1 + y2) / 2;
    const qreal theta = angleBetween(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
    qreal delta = angleBetween((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
    // The angle found may run the wrong way round; a full turn corrects it. With sweep, -pi / 2
    // becomes 3 pi / 2.
    if (!sweep && delta > 0)
        delta -= 2 * pi;
    else if (sweep && delta < 0)
        delta += 2 * pi;

    // Qt counts angles counter-clockwise on screen; SVG's grow clockwise in its downward y.
    QPainterPath local;
    const QRectF ellipse(-rx, -ry, 2 * rx, 2 * ry);
    local.arcMoveTo(ellipse, -degrees(theta));
    local.arcTo(ellipse, -degrees(theta), -degrees(delta));
    // The arc was built around the origin on unrotated axes. The rotation is set last and so
    // applied first, before the move to the centre.
    QTransform place;
    place.translate(cx, cy);
    place.rotate(rotation);
    // Joined to the current point rather than added as a new subpath, so that a later fill or Z
    // treats the arc as part of the same outline.
    path.connectPath(place.map(local));
}

} // namespace

// Each turn of the loop reads one command with its numbers. A failure discards the path built so
// far, so a caller gets the whole drawing or nothing; empty text gives an empty path, not a
// failure.
std::optional<QPainterPath> parseSvgPath(QStringView data)
{
    PathReader in(data);
    QPainterPath path;
    QPointF start; // of the current subpath
    std::optional<QChar> command;
    while (!in.atEnd()) {
        // In "L 1 2 3 4" the second turn finds a number instead of a letter and repeats the L.
        if (const std::optional<QChar> next = in.command())
            command = next;
        else if (!command || !in.atNumber())
            return std::nullopt;
        const QChar upper = command->toUpper();
        if (path.elementCount() == 0 && upper != u'M')
            return std::nullopt; // drawing before the first move
        const bool relative = command->isLower();
        // Taken before the command adds anything, so that all points of a relative curve count
        // from its start. On an empty path it is (0, 0), which makes a leading "m" act like "M".
        const QPointF here = path.currentPosition();
        const auto point = [&](qreal x, qreal y) { return relative ? here + QPointF(x, y) : QPointF(x, y); };
        const auto numbers = [&in](int count) -> std::optional<std::vector<qreal>> {
            std::vector<qreal> values;
            for (int i = 0; i < count; ++i) {
                const std::optional<qreal> v = in.number();
                if (!v)
                    return std::nullopt;
                values.push_back(*v);
            }
            return values;
        };
        if (upper == u'Z') {
            path.closeSubpath();
            // What follows counts from the start of the closed subpath, even if it draws without a
            // move.
            path.moveTo(start);
            // Z takes no numbers and cannot repeat: a number right after it is malformed.
            command.reset();
            continue;
        }
        if (upper == u'M' || upper == u'L') {
            const auto v = numbers(2);
            if (!v)
                return std::nullopt;
            const QPointF p = point((*v)[0], (*v)[1]);
            if (upper == u'M') {
                path.moveTo(p);
                start = p;
                // Further pairs after a move are lines.
                command = relative ? QChar(u'l') : QChar(u'L');
            } else {
                path.lineTo(p);
            }
        } else if (upper == u'H' || upper == u'V') {
            const auto v = numbers(1);
            if (!v)
                return std::nullopt;
            const qreal value = (*v)[0];
            if (upper == u'H')
                path.lineTo(relative ? here.x() + value : value, here.y());
            else
                path.lineTo(here.x(), relative ? here.y() + value : value);
        } else if (upper == u'C') {
            const auto v = numbers(6);
            if (!v)
                return std::nullopt;
            path.cubicTo(point((*v)[0], (*v)[1]), point((*v)[2], (*v)[3]), point((*v)[4], (*v)[5]));
        } else if (upper == u'Q') {
            const auto v = numbers(4);
            if (!v)
                return std::nullopt;
            path.quadTo(point((*v)[0], (*v)[1]), point((*v)[2], (*v)[3]));
        } else if (upper == u'A') {
            const auto radii = numbers(3);
            // Read in the order of the text and tested together afterwards; what is read after a
            // failed part is dropped with it.
            const std::optional<bool> large = in.flag();
            const std::optional<bool> sweep = in.flag();
            const auto end = numbers(2);
            if (!radii || !large || !sweep || !end)
                return std::nullopt;
            const QPointF to = point((*end)[0], (*end)[1]);
            svgArc(path, (*radii)[0], (*radii)[1], (*radii)[2], *large, *sweep, to.x(), to.y());
        } else {
            return std::nullopt;
        }
    }
    return path;
}

// ---- IconContext ----

void IconContext::reset()
{
    // Nothing of one drawing, such as its transform, colours or an unmatched save(), may reach the
    // next, so updatePolish() calls this before each.
    m_transform = {};
    m_strokeStyle = Qt::black;
    m_fillStyle = Qt::black;
    m_lineWidth = 1;
    m_cap = Qt::FlatCap;
    m_join = Qt::MiterJoin;
    m_fillRule = Qt::WindingFill;
    m_path = {};
    m_closed = false;
    m_saved.clear();
    m_operations.clear();
}

// The current path is not part of the state, as on a canvas: restore() leaves it alone.
void IconContext::save()
{
    m_saved.push_back({m_transform, m_strokeStyle, m_fillStyle, m_lineWidth, m_cap, m_join, m_fillRule});
}

void IconContext::restore()
{
    // A restore() without a save() does nothing.
    if (m_saved.empty())
        return;
    const State s = m_saved.back();
    m_saved.pop_back();
    m_transform = s.transform;
    m_strokeStyle = s.strokeStyle;
    m_fillStyle = s.fillStyle;
    m_lineWidth = s.lineWidth;
    m_cap = s.cap;
    m_join = s.join;
    m_fillRule = s.fillRule;
}

void IconContext::translate(qreal x, qreal y)
{
    // Put before the existing steps, so it acts in the units set up so far: after scale(2, 2),
    // translate(10, 0) moves by 20 item units.
    m_transform = QTransform::fromTranslate(x, y) * m_transform;
}

void IconContext::scale(qreal x, qreal y)
{
    // Scales about the current origin: after translate(10, 0), scale(2, 2) puts the point (1, 0)
    // at 12.
    m_transform = QTransform::fromScale(x, y) * m_transform;
}

// stroke() and fill() keep the path, so without this call the next of them draws the earlier
// pieces again.
void IconContext::beginPath()
{
    m_path = {};
    m_closed = false;
}

void IconContext::closePath()
{
    m_path.closeSubpath();
    m_closed = true;
}

void IconContext::moveTo(qreal x, qreal y)
{
    m_path.moveTo(m_transform.map(QPointF(x, y)));
    m_closed = false;
}

void IconContext::lineTo(qreal x, qreal y)
{
    const QPointF p = m_transform.map(QPointF(x, y));
    // On an empty path the first point only starts a subpath; QPainterPath alone would draw a line
    // from (0, 0).
    if (m_path.elementCount() == 0)
        m_path.moveTo(p);
    else
        m_path.lineTo(p);
    m_closed = false;
}

void IconContext::quadraticCurveTo(qreal cx, qreal cy, qreal x, qreal y)
{
    // An empty path starts at the control point, as on a canvas. moveTo() maps the point itself,
    // so it gets the unmapped one.
    if (m_path.elementCount() == 0)
        moveTo(cx, cy);
    m_path.quadTo(m_transform.map(QPointF(cx, cy)), m_transform.map(QPointF(x, y)));
}

void IconContext::bezierCurveTo(qreal c1x, qreal c1y, qreal c2x, qreal c2y, qreal x, qreal y)
{
    if (m_path.elementCount() == 0)
        moveTo(c1x, c1y);
    m_path.cubicTo(m_transform.map(QPointF(c1x, c1y)), m_transform.map(QPointF(c2x, c2y)),
                   m_transform.map(QPointF(x, y)));
}

void IconContext::arc(qreal x, qreal y, qreal radius, qreal startAngle, qreal endAngle, bool anticlockwise)
{
    if (radius < 0)
        return;
    if (radius == 0) {
        lineTo(x, y);
        return;
    }
    qreal sweep = endAngle - startAngle;
    // A full turn or more is drawn as one turn; anything else is brought into one turn in the
    // drawing direction. From pi / 2 to 0 that is 3 pi / 2, or -pi / 2 when anticlockwise. The
    // inner fmod keeps a negative sign, hence the added turn and the second fmod.
    if (!anticlockwise) {
        sweep = sweep >= 2 * pi ? 2 * pi : std::fmod(std::fmod(sweep, 2 * pi) + 2 * pi, 2 * pi);
    } else {
        sweep = sweep <= -2 * pi ? -2 * pi : -std::fmod(std::fmod(-sweep, 2 * pi) + 2 * pi, 2 * pi);
    }
    const QRectF circle(x - radius, y - radius, 2 * radius, 2 * radius);
    QPainterPath local;
    // Without this move, arcTo() would first draw a line from (0, 0) to the circle.
    local.arcMoveTo(circle, -degrees(startAngle));
    local.arcTo(circle, -degrees(startAngle), -degrees(sweep));
    append(local, true);
}

void IconContext::rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath local;
    local.addRect(x, y, w, h);
    append(local, false);
}

void IconContext::roundedRect(qreal x, qreal y, qreal w, qreal h, qreal rx, qreal ry)
{
    QPainterPath local;
    local.addRoundedRect(x, y, w, h, rx, ry);
    append(local, false);
}

// Recorded at once and apart from the current path, so it can be called while a path is being
// built.
void IconContext::fillRect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath local;
    local.addRect(x, y, w, h);
    m_operations.push_back({m_transform.map(local), std::nullopt, m_fillStyle});
}

void IconContext::stroke()
{
    // The path is in item units but the line width in user units, so it is scaled here by the
    // transform in force now. A width of 1 becomes 2 under scale(2, 2), and also under scale(4,
    // 1), evenly in both directions.
    const qreal scale = std::sqrt(std::abs(m_transform.determinant()));
    QPen pen(m_strokeStyle, m_lineWidth * scale, Qt::SolidLine, m_cap, m_join);
    m_operations.push_back({m_path, pen, {}});
}

void IconContext::fill()
{
    QPainterPath path = m_path;
    path.setFillRule(Qt::FillRule(m_fillRule));
    m_operations.push_back({path, std::nullopt, m_fillStyle});
}

QString IconContext::lineCap() const
{
    return m_cap == Qt::RoundCap ? QStringLiteral("round") : m_cap == Qt::SquareCap ? QStringLiteral("square")
                                                                                    : QStringLiteral("butt");
}

void IconContext::setLineCap(const QString &cap)
{
    // Any unknown name, not just "butt", gives a flat cap.
    m_cap = cap == u"round" ? Qt::RoundCap : cap == u"square" ? Qt::SquareCap : Qt::FlatCap;
}

QString IconContext::lineJoin() const
{
    return m_join == Qt::RoundJoin ? QStringLiteral("round") : m_join == Qt::BevelJoin ? QStringLiteral("bevel")
                                                                                       : QStringLiteral("miter");
}

void IconContext::setLineJoin(const QString &join)
{
    m_join = join == u"round" ? Qt::RoundJoin : join == u"bevel" ? Qt::BevelJoin : Qt::MiterJoin;
}

void IconContext::setFillRule(int rule)
{
    // Any other value counts as odd-even, so the cast in fill() gets a valid rule.
    m_fillRule = rule == Qt::WindingFill ? Qt::WindingFill : Qt::OddEvenFill;
}

// Replaces the current path, mapped by the transform of this moment: translate and scale must come
// first. Malformed data leaves an empty path.
void IconContext::setPath(const QString &data)
{
    const std::optional<QPainterPath> parsed = parseSvgPath(data);
    m_path = parsed ? m_transform.map(*parsed) : QPainterPath();
}

void IconContext::append(const QPainterPath &local, bool connect)
{
    const QPainterPath mapped = m_transform.map(local);
    // After closePath the next piece starts a new subpath at the closed one's start, as on a canvas.
    if (connect && m_path.elementCount() > 0 && !m_closed)
        m_path.connectPath(mapped);
    else
        m_path.addPath(mapped);
    m_closed = false;
}

// ---- VectorIcon ----

VectorIcon::VectorIcon(QQuickItem *parent)
    : PaintedItem(parent)
{
    // Owned here, never by the script that draws with it.
    m_context.setParent(this);
    // The context is a member, not a heap object, so a delete by the script engine would be fatal.
    // It is destroyed before the QObject base and has left the child list by then, so its parent
    // does not delete it again.
    QQmlEngine::setObjectOwnership(&m_context, QQmlEngine::CppOwnership);
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &VectorIcon::requestPaint);
    connect(this, &QQuickItem::heightChanged, this, &VectorIcon::requestPaint);
}

void VectorIcon::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Not through windowChanged: the base class emits that from its destructor, after this one has run.
    if (change == ItemSceneChange && value.window)
        polish();
    PaintedItem::itemChange(change, value);
}

// The type is ignored and the same context is returned each time. What is drawn on it outside
// `drawing` is lost at the next reset.
IconContext *VectorIcon::getContext(const QString &)
{
    return &m_context;
}

void VectorIcon::requestPaint()
{
    // Only marks the item, so several requests before a frame lead to one recording.
    polish();
}

void VectorIcon::updatePolish()
{
    m_context.reset();
    emit drawing();
    // A copy, so later calls on the context cannot change what is replayed. If the handler drew
    // nothing it is empty, and hasDrawing() says so.
    m_recorded = m_context.operations();
    update();
}

void VectorIcon::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // In recorded order, so later shapes cover earlier ones.
    for (const IconContext::Operation &op : m_recorded) {
        if (op.pen)
            painter->strokePath(op.path, *op.pen);
        else
            painter->fillPath(op.path, op.fill);
    }
}
