#include "Glow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

qreal pixelRatio(const QQuickItem *item)
{
    return item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
}

// One pass of a box blur of radius r over `count` values `stride` apart; outside is 0.
void boxPass(float *data, int count, int stride, int r, std::vector<float> &line)
{
    line.resize(count);
    for (int i = 0; i < count; ++i)
        line[i] = data[i * stride];
    const float scale = 1.0F / float(2 * r + 1);
    double sum = 0;
    for (int i = 0; i < std::min(r, count); ++i)
        sum += line[i];
    for (int i = 0; i < count; ++i) {
        if (i + r < count)
            sum += line[i + r];
        if (i - r - 1 >= 0)
            sum -= line[i - r - 1];
        data[i * stride] = float(sum) * scale;
    }
}

// The widths of three boxes whose succession approximates a Gaussian of `sigma`.
std::array<int, 3> boxesFor(qreal sigma)
{
    constexpr int n = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4 * lower - 4);
    const int lowerCount = int(std::lround(m));
    std::array<int, 3> sizes{};
    for (int i = 0; i < n; ++i)
        sizes[i] = i < lowerCount ? lower : upper;
    return sizes;
}

// The pixels of a `width` × `height` item drawn at `scale`: never empty.
QRect wholeImage(qreal width, qreal height, qreal scale)
{
    return QRect(0, 0, std::max(1, int(std::ceil(width * scale))), std::max(1, int(std::ceil(height * scale))));
}

// Paints `mask` (alpha) in `color`, premultiplied.
QImage colourise(const QImage &mask, QColor color)
{
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = color.rgb();
    const int alpha = color.alpha();
    for (int y = 0; y < mask.height(); ++y) {
        const quint8 *in = mask.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            line[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), (in[x] * alpha + 127) / 255));
    }
    return out;
}

// An image node drawing a texture that this node owns: the texture lives exactly as long as it is drawn,
// whichever image node the scene graph makes.
class ImageHolder : public QSGNode
{
public:
    explicit ImageHolder(QSGImageNode *image)
        : m_image(image)
    {
        m_image->setFiltering(QSGTexture::Linear);
        appendChildNode(m_image);
    }

    // Draws `texture` over `rect`; the previous texture goes once the image node has let it go.
    void show(QSGTexture *texture, const QRectF &rect)
    {
        m_image->setTexture(texture);
        m_image->setSourceRect(QRectF(QPointF(0, 0), QSizeF(texture->textureSize())));
        m_image->setRect(rect);
        m_texture.reset(texture);
    }

private:
    QSGImageNode *m_image; // a child, destroyed with this node after the texture
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

void blurAlpha(QImage &image, qreal sigma)
{
    Q_ASSERT(image.format() == QImage::Format_Alpha8);
    if (sigma <= 0 || image.isNull())
        return;
    // Worked in floating point: eight bits would lose a thin line's light after the first pass.
    const int width = image.width();
    const int height = image.height();
    std::vector<float> values(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const quint8 *in = image.constScanLine(y);
        std::copy(in, in + width, values.begin() + qsizetype(y) * width);
    }
    std::vector<float> line;
    for (int size : boxesFor(sigma)) {
        const int r = (size - 1) / 2;
        if (r <= 0)
            continue;
        for (int y = 0; y < height; ++y)
            boxPass(values.data() + qsizetype(y) * width, width, 1, r, line);
        for (int x = 0; x < width; ++x)
            boxPass(values.data() + x, height, width, r, line);
    }
    for (int y = 0; y < height; ++y) {
        quint8 *out = image.scanLine(y);
        const float *in = values.data() + qsizetype(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = quint8(std::clamp(std::lround(in[x]), 0L, 255L));
    }
}

// ---- SoftGlow ----

void SoftGlow::setSpread(qreal spread)
{
    assign(m_spread, std::clamp(spread, 0.0, 1.0));
}

QImage SoftGlow::render(int width, int height, QColor color, qreal glowRadius, qreal radius, qreal spread)
{
    QImage mask(std::max(width, 1), std::max(height, 1), QImage::Format_Alpha8);
    mask.fill(0);
    // The shape: the image shrunk by the glow radius, with rounded corners (never rounder than it is wide).
    const qreal halfW = width / 2.0 - glowRadius;
    const qreal halfH = height / 2.0 - glowRadius;
    const qreal r = std::clamp(radius, 0.0, std::max(0.0, std::min(halfW, halfH)));
    const qreal solid = spread * glowRadius;
    const qreal fade = std::max(glowRadius - solid, 1e-6);
    for (int y = 0; y < height; ++y) {
        quint8 *line = mask.scanLine(y);
        const qreal py = std::abs(y + 0.5 - height / 2.0) - (halfH - r);
        for (int x = 0; x < width; ++x) {
            const qreal px = std::abs(x + 0.5 - width / 2.0) - (halfW - r);
            // Distance from the rounded shape; 0 or less inside it.
            const qreal outside = std::hypot(std::max(px, 0.0), std::max(py, 0.0)) + std::min(std::max(px, py), 0.0) - r;
            qreal strength = 1;
            if (outside > solid) {
                const qreal t = (outside - solid) / fade;
                // A smooth step down: soft at both ends of the fade.
                strength = t >= 1 ? 0 : 1 - t * t * (3 - 2 * t);
            }
            line[x] = quint8(std::lround(255 * strength));
        }
    }
    return colourise(mask, color);
}

void SoftGlow::paint(QPainter *painter)
{
    const qreal ratio = pixelRatio(this);
    const int w = int(std::ceil(width() * ratio));
    const int h = int(std::ceil(height() * ratio));
    if (w <= 0 || h <= 0 || color().alpha() == 0)
        return;
    QImage image = render(w, h, color(), m_glowRadius * ratio, m_radius * ratio, m_spread);
    image.setDevicePixelRatio(ratio);
    painter->drawImage(QPointF(0, 0), image);
}

// ---- ArcGlow ----

void ArcGlow::setProgress(qreal progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit appearanceChanged();
    const int span = drawnSpan(m_progress, m_arcRadius, pixelRatio(this), m_sigma);
    if (span != m_drawnSpan) {
        m_drawnSpan = span;
        update();
    }
}

int ArcGlow::drawnSpan(qreal progress, qreal arcRadius, qreal devicePixelRatio, qreal sigma)
{
    constexpr int full = 360 * 16;
    const int exact = int(std::lround(std::clamp(progress, 0.0, 1.0) * full));
    const qreal radiusPixels = arcRadius * devicePixelRatio;
    if (exact == 0 || exact == full || radiusPixels <= 1)
        return exact;
    // One pixel of arc length, in 1/16 degree; two at a blurred arc's half resolution (four device pixels).
    const qreal pixels = sigma > 0 ? 4.0 : 1.0;
    const int step = std::max(1, int(std::floor(pixels / radiusPixels * (180.0 / std::numbers::pi) * 16)));
    return std::clamp(int(std::lround(qreal(exact) / step)) * step, step, full);
}

QRect ArcGlow::reachedPart(qreal width, qreal height, qreal scale, qreal progress, qreal arcRadius,
                           qreal lineWidth, qreal sigma)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress <= 0 || width <= 0 || height <= 0)
        return {};
    // The points of the arc are centre + r (sin t, -cos t) for t from 0 to the span; their extremes are the
    // ends and whichever of 3, 6 and 9 o'clock the span passes.
    const qreal span = progress * 2 * std::numbers::pi;
    const qreal endX = std::sin(span);
    const qreal endY = -std::cos(span);
    const qreal minX = span >= 1.5 * std::numbers::pi ? -1 : std::min(0.0, endX);
    const qreal maxX = span >= 0.5 * std::numbers::pi ? 1 : std::max(0.0, endX);
    const qreal maxY = span >= std::numbers::pi ? 1 : endY;
    const qreal r = arcRadius * scale;
    const qreal cx = width * scale / 2;
    const qreal cy = height * scale / 2;
    // Half the stroke, three sigmas of blur, and a pixel of antialiasing.
    const qreal reach = (lineWidth / 2 + 3 * std::max(sigma, 0.0)) * scale + 1;
    const int left = int(std::floor(cx + r * minX - reach));
    const int top = int(std::floor(cy - r - reach));
    const int right = int(std::ceil(cx + r * maxX + reach));
    const int bottom = int(std::ceil(cy + r * maxY + reach));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(wholeImage(width, height, scale));
}

QImage ArcGlow::render(qreal width, qreal height, qreal scale, QColor color, qreal progress, qreal arcRadius,
                       qreal lineWidth, qreal sigma, QRect part)
{
    if (part.isEmpty())
        part = wholeImage(width, height, scale);
    QImage mask(part.size(), QImage::Format_Alpha8);
    mask.fill(0);
    if (progress > 0) {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-part.topLeft());
        p.setPen(QPen(QColor(0, 0, 0, 255), lineWidth * scale, Qt::SolidLine, Qt::RoundCap));
        const qreal r = arcRadius * scale;
        const QPointF centre(width * scale / 2, height * scale / 2);
        // From the top (90° counter-clockwise from 3 o'clock), clockwise: a negative span.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 90 * 16, -int(std::lround(progress * 360 * 16)));
        p.end();
        blurAlpha(mask, sigma * scale);
    }
    return colourise(mask, color);
}

ArcGlow::Drawn ArcGlow::drawing()
{
    // A blurred arc is drawn at half the device pixels: the blur hides the difference.
    const qreal ratio = pixelRatio(this);
    m_drawnSpan = drawnSpan(m_progress, m_arcRadius, ratio, m_sigma);
    return {size(), m_sigma > 0 ? ratio / 2 : ratio, color().rgba(), m_drawnSpan, m_arcRadius, m_lineWidth, m_sigma};
}

void ArcGlow::paint(QPainter *)
{
    // Never called: updatePaintNode() makes the item's node itself, an image over the reached part only.
}

QSGNode *ArcGlow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const Drawn drawn = drawing();
    const qreal progress = drawn.span / (360.0 * 16);
    const QRect part = reachedPart(width(), height(), drawn.scale, progress, m_arcRadius, m_lineWidth, m_sigma);
    // Hidden or with nothing to draw: no node and no texture, as for the other painted items.
    if (!isVisible() || !hasDrawing() || part.isEmpty() || !window()) {
        delete oldNode;
        m_drawn = {};
        return nullptr;
    }
    auto *node = static_cast<ImageHolder *>(oldNode);
    if (!node) {
        node = new ImageHolder(window()->createImageNode());
        m_drawn = {};
    }
    if (drawn != m_drawn) {
        const QImage image = render(width(), height(), drawn.scale, color(), progress, m_arcRadius, m_lineWidth,
                                    m_sigma, part);
        node->show(window()->createTextureFromImage(image),
                   QRectF(QPointF(part.topLeft()) / drawn.scale, QSizeF(part.size()) / drawn.scale));
        m_drawn = drawn;
    }
    return node;
}
