#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <stdexcept>

class PreferenceStore;

// The remembered geometry of the main window and the rules that turn it back into a placement.
// All values are logical units (device-independent pixels) in the desktop's coordinate space.
namespace WindowBounds {

inline const QString xKey = QStringLiteral("focus_winX");
inline const QString yKey = QStringLiteral("focus_winY");
inline const QString widthKey = QStringLiteral("focus_winW");
inline const QString heightKey = QStringLiteral("focus_winH");
inline const QString maximizedKey = QStringLiteral("focus_winMaximized");

inline constexpr QSizeF defaultSize{960, 700};
inline constexpr QSizeF minimumSize{800, 560};
// The largest restored size, as a share of the primary display's work area in each direction.
inline constexpr double largestShare = 0.85;
// How far a stored position may lie beyond the work area's left/top edge, and how close to its
// right/bottom edge it may start, for the window to count as reachable.
inline constexpr double horizontalMargin = 160;
inline constexpr double verticalMargin = 40;
// Time limits of the start-up placement: the restore, then the fallback to the defaults.
inline constexpr int restoreLimitMs = 3000;
inline constexpr int fallbackLimitMs = 2000;

// What the store holds; a key that is absent is empty. The geometry keys keep the last normal geometry
// while the window is maximised.
struct Stored
{
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    bool maximized = false;
};

// How the window is to be placed at start.
struct Placement
{
    enum class Kind {
        defaults,  // 960 x 700, centred
        maximized, // the defaults, then maximised: unmaximising gives 960 x 700, centred
        restored,  // `size`, at `topLeft` or centred when it has none
    };
    Kind kind = Kind::defaults;
    QSizeF size = defaultSize;
    std::optional<QPointF> topLeft;

    friend bool operator==(const Placement &, const Placement &) = default;
};

// The stored size does not fit the size range on this work area (narrower than 800 / 0.85 or lower than
// 560 / 0.85 units); the caller falls back to the defaults.
class WorkAreaTooSmall : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the five keys. A key holding a value of another type throws PreferenceTypeError.
[[nodiscard]] Stored read(const PreferenceStore &store);

// The placement for `stored` on a primary display whose work area (its full size when it reports no work
// area) is `primaryWorkArea`. The size is clamped to 800..0.85 x width and 560..0.85 x height; the stored
// position is kept when X + 160 > 0, Y + 40 > 0, X < width - 160 and Y < height - 40 (compared with the
// work area's size only, its origin taken as 0, 0), and the window is centred otherwise.
// Throws WorkAreaTooSmall when a lower bound exceeds its upper bound.
[[nodiscard]] Placement placementFor(const Stored &stored, QSizeF primaryWorkArea);

// The top-left corner that centres a window of `size` in `workArea`.
[[nodiscard]] QPointF centredTopLeft(const QRectF &workArea, QSizeF size);

} // namespace WindowBounds
