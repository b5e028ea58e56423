/*
 * Turns the stored window geometry into a placement by calculation alone; it moves no window.
 * `read` fetches the stored values, and `placementFor` chooses between the defaults and the stored
 * place, then fits the size and position to one work area. The minimum, default and fitted sizes
 * are all capped by `largestSizeFor`, which keeps them consistent with each other.
 */
#include "WindowBounds.h"

#include "PreferenceStore.h"

#include <algorithm>
#include <cmath>

namespace WindowBounds {

namespace {

QSizeF wholeUnits(double width, double height)
{
    // Rounds down so that a size never exceeds its share: 0.85 of 1366 x 768 is 1161.1 x 652.8,
    // which becomes 1161 x 652.
    return {std::floor(width), std::floor(height)};
}

} // namespace

Stored read(const PreferenceStore &store)
{
    return {
        .x = store.getDouble(xKey),
        .y = store.getDouble(yKey),
        .width = store.getDouble(widthKey),
        .height = store.getDouble(heightKey),
        .maximized = store.getBool(maximizedKey).value_or(false),
    };
}

QSizeF largestSizeFor(QSizeF workArea)
{
    return wholeUnits(workArea.width() * largestShare, workArea.height() * largestShare);
}

QSizeF minimumSizeFor(QSizeF workArea)
{
    const QSizeF largest = largestSizeFor(workArea);
    return {std::min(minimumSize.width(), largest.width()), std::min(minimumSize.height(), largest.height())};
}

QSizeF defaultSizeFor(QSizeF workArea)
{
    const QSizeF largest = largestSizeFor(workArea);
    return {std::min(defaultSize.width(), largest.width()), std::min(defaultSize.height(), largest.height())};
}

QSizeF fittedSize(QSizeF size, QSizeF workArea)
{
    // The minimum is itself capped at the largest size, so the lower bound cannot pass the upper
    // one, which `std::clamp` requires. On 1366 x 728 a stored 1500 x 500 becomes 1161 x 560.
    const QSizeF least = minimumSizeFor(workArea);
    const QSizeF largest = largestSizeFor(workArea);
    return {std::clamp(std::round(size.width()), least.width(), largest.width()),
            std::clamp(std::round(size.height()), least.height(), largest.height())};
}

QRectF keptInside(const QRectF &window, const QRectF &workArea)
{
    QSizeF size = window.size();
    // A size between the largest share and the full work area is left alone. Once either side is
    // too long, both are capped.
    if (size.width() > workArea.width() || size.height() > workArea.height()) {
        const QSizeF largest = largestSizeFor(workArea.size());
        size = {std::min(size.width(), largest.width()), std::min(size.height(), largest.height())};
    }
    // The size now fits, so the upper bound is not below the lower one. On an area from 0 to 1920,
    // a window 960 wide stored at 1700 moves to 960.
    const double left = std::clamp(window.left(), workArea.left(), workArea.left() + workArea.width() - size.width());
    const double top = std::clamp(window.top(), workArea.top(), workArea.top() + workArea.height() - size.height());
    return {std::round(left), std::round(top), size.width(), size.height()};
}

bool isOn(QPointF topLeft, const QRectF &workArea)
{
    // On an area of 1920 x 1040 at 0, 0, whole positions from -159 to 1759 across and from -39 to
    // 999 down count as on it.
    return topLeft.x() + horizontalMargin > workArea.left() && topLeft.y() + verticalMargin > workArea.top()
           && topLeft.x() < workArea.left() + workArea.width() - horizontalMargin
           && topLeft.y() < workArea.top() + workArea.height() - verticalMargin;
}

QPointF centredTopLeft(const QRectF &workArea, QSizeF size)
{
    return {std::round(workArea.left() + (workArea.width() - size.width()) / 2),
            std::round(workArea.top() + (workArea.height() - size.height()) / 2)};
}

Placement defaultPlacement(const QRectF &workArea)
{
    if (workArea.isEmpty())
        throw WorkAreaTooSmall("the screen reports no work area");
    const QSizeF size = defaultSizeFor(workArea.size());
    return {.kind = Placement::Kind::defaults,
            .geometry = QRectF(centredTopLeft(workArea, size), size),
            .minimum = minimumSizeFor(workArea.size())};
}

Placement placementFor(const Stored &stored, const QList<QRectF> &workAreas, const QRectF &pointerArea)
{
    if (stored.maximized) {
        Placement placement = defaultPlacement(pointerArea);
        placement.kind = Placement::Kind::maximized;
        return placement;
    }
    // One missing value discards the other three; a partly stored geometry is not used.
    if (!stored.x || !stored.y || !stored.width || !stored.height)
        return defaultPlacement(pointerArea);

    const QPointF topLeft(*stored.x, *stored.y);
    // The first match wins, and empty areas are passed over.
    const auto home = std::find_if(workAreas.begin(), workAreas.end(),
                                   [&](const QRectF &area) { return !area.isEmpty() && isOn(topLeft, area); });
    const QRectF area = home != workAreas.end() ? *home : pointerArea;
    if (area.isEmpty())
        throw WorkAreaTooSmall("the screen reports no work area");
    const QSizeF size = fittedSize({*stored.width, *stored.height}, area.size());
    // The size is fitted before centring, because the centred corner depends on it.
    const QRectF wanted = home != workAreas.end() ? QRectF(topLeft, size) : QRectF(centredTopLeft(area, size), size);
    return {.kind = Placement::Kind::restored,
            .geometry = keptInside(wanted, area),
            .minimum = minimumSizeFor(area.size())};
}

} // namespace WindowBounds
