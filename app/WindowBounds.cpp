#include "WindowBounds.h"

#include "PreferenceStore.h"

#include <algorithm>

namespace WindowBounds {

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

Placement placementFor(const Stored &stored, QSizeF primaryWorkArea)
{
    if (stored.maximized)
        return {.kind = Placement::Kind::maximized};
    if (!stored.x || !stored.y || !stored.width || !stored.height)
        return {.kind = Placement::Kind::defaults};

    const double sw = primaryWorkArea.width();
    const double sh = primaryWorkArea.height();
    const double maxWidth = sw * largestShare;
    const double maxHeight = sh * largestShare;
    if (minimumSize.width() > maxWidth || minimumSize.height() > maxHeight)
        throw WorkAreaTooSmall("the primary work area is too small for the window's size range");

    const QSizeF size(std::clamp(*stored.width, minimumSize.width(), maxWidth),
                      std::clamp(*stored.height, minimumSize.height(), maxHeight));
    const double x = *stored.x;
    const double y = *stored.y;
    const bool reachable = x + horizontalMargin > 0 && y + verticalMargin > 0 && x < sw - horizontalMargin
                           && y < sh - verticalMargin;
    Placement placement{.kind = Placement::Kind::restored, .size = size};
    if (reachable)
        placement.topLeft = QPointF(x, y);
    return placement;
}

QPointF centredTopLeft(const QRectF &workArea, QSizeF size)
{
    return {workArea.left() + (workArea.width() - size.width()) / 2,
            workArea.top() + (workArea.height() - size.height()) / 2};
}

} // namespace WindowBounds
