/*
 * Draws the tray icon and carries its whole description in the image id. idOf packs a Look into
 * five numbers joined by dashes; when the icon is loaded, Provider::requestImage reads them back
 * with lookOf and hands them to render. A new look therefore means a new id, and no state is
 * shared between the side that asks and the side that draws. idOf and lookOf must keep the same
 * fields in the same order.
 */
#include "TrayIconImage.h"

#include "TrayLog.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace TrayIconImage {

namespace {

// The phase colours of the light theme (work, short break, long break): strong enough for white text on
// both a light and a dark taskbar.
QColor phaseColour(int phase)
{
    switch (phase) {
    case 1:
        return QColor(0x2E, 0x7D, 0x32);
    case 2:
        return QColor(0x15, 0x65, 0xC0);
    default:
        return QColor(0x5B, 0x4F, 0xD6);
    }
}

// These two repeat the values of Paused and PhaseEnd in TrayStatus::State and must change together
// with them.
constexpr int pausedState = 2;
constexpr int phaseEndState = 3;

} // namespace

QString providerId()
{
    return QStringLiteral("orlisktray");
}

QString idOf(const Look &look)
{
    // A running work phase with 13 of 25 minutes left gives "0-1-0-13-520".
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(look.phase)
        .arg(look.state)
        .arg(look.open ? 1 : 0)
        .arg(look.minutes)
        .arg(look.permille);
}

std::optional<Look> lookOf(const QString &id)
{
    const QStringList parts = id.split(u'-');
    // A minus sign is a separator too, so a negative number adds a part and is refused here.
    if (parts.size() != 5)
        return std::nullopt;
    int values[5] = {};
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        // Five characters are enough for the largest minutes, 99999, and keep every number far
        // inside the range of int.
        if (parts[i].size() > 5)
            return std::nullopt;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    Look look{values[0], values[1], values[2] == 1, values[3], values[4]};
    if (look.phase < 0 || look.phase > 2 || look.state < 0 || look.state > 3 || values[2] < 0 || values[2] > 1
        || look.minutes < 0 || look.permille < 0 || look.permille > 1000)
        return std::nullopt;
    return look;
}

QString centreText(const Look &look)
{
    if (look.state == phaseEndState)
        return QStringLiteral("\u2713");
    // 99 stays "99", 100 becomes "1h" and 125 becomes "2h": the hours are cut, not rounded.
    if (look.minutes < 100)
        return QString::number(look.minutes);
    return QString::number(look.minutes / 60) + u'h';
}

QImage render(const Look &look, int pixels)
{
    pixels = std::clamp(pixels, 16, 512);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const qreal size = pixels;
    const qreal ring = std::max(2.0, size * 0.11);
    QColor disc = phaseColour(look.phase);
    // Only the saturation drops, so a paused phase is still told by its hue.
    if (look.state == pausedState)
        disc = QColor::fromHslF(disc.hslHueF(), disc.hslSaturationF() * 0.35, disc.lightnessF());
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(0, 0, size, size));

    // The ring of what is left (an open session: the current hour), clockwise from the top.
    const QRectF ringRect(ring * 0.5 + size * 0.04, ring * 0.5 + size * 0.04, size - ring - size * 0.08,
                          size - ring - size * 0.08);
    // The faint full circle stays visible where the bright arc does not reach, and alone when the
    // share is 0.
    QPen track(QColor(255, 255, 255, 70), ring, Qt::SolidLine, Qt::FlatCap);
    p.setPen(track);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ringRect);
    // A phase end draws the full ring whatever permille says.
    const int share = look.state == phaseEndState ? 1000 : look.permille;
    if (share > 0) {
        QPen arc(QColor(255, 255, 255, 235), ring, Qt::SolidLine, share >= 1000 ? Qt::FlatCap : Qt::RoundCap);
        p.setPen(arc);
        // Qt counts angles in sixteenths of a degree from three o'clock, and a negative span runs
        // clockwise. A share of 250 gives -1440, a quarter turn from twelve to three o'clock.
        p.drawArc(ringRect, 90 * 16, -int(std::lround(share * 360.0 * 16 / 1000)));
    }

    // The minutes, as large as the inner disc allows.
    const QString text = centreText(look);
    QFont font;
    font.setBold(true);
    // The more characters, the smaller the type: at 64 pixels "5" is set at 33, "25" at 29 and
    // three or more characters at 21.
    font.setPixelSize(std::max(6, int(size * (text.size() <= 1 ? 0.52 : text.size() == 2 ? 0.46 : 0.34))));
    p.setFont(font);
    p.setPen(Qt::white);
    // Begins where the ring's inner edge ends. At 64 pixels the ring is 7.04 wide and centred 6.08
    // from the edge, so it reaches 9.6, which is this rectangle's margin.
    const QRectF inner(ring + size * 0.04, ring + size * 0.04, size - 2 * (ring + size * 0.04),
                       size - 2 * (ring + size * 0.04));
    p.drawText(inner, Qt::AlignCenter, text);
    return image;
}

// Works on its arguments and locals only, as Qt may call an image provider from a thread other
// than the GUI's.
QImage Provider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const std::optional<Look> look = lookOf(id);
    if (!look) {
        qCWarning(lcTray) << "drawing the tray icon: not an icon id:" << id.left(40);
        return {};
    }
    // The picture is square, so the longer side decides; a request without a width gets the
    // default size.
    const int pixels = requestedSize.isValid() && requestedSize.width() > 0
                           ? std::max(requestedSize.width(), requestedSize.height())
                           : defaultSize;
    QImage image = render(*look, pixels);
    if (size)
        *size = image.size();
    return image;
}

} // namespace TrayIconImage
