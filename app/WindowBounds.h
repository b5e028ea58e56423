#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QList>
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

// The default and minimum sizes where the work area is large enough for them.
inline constexpr QSizeF defaultSize{960, 700};
inline constexpr QSizeF minimumSize{800, 560};
// The largest size the window takes by itself, as a share of its work area in each direction. Smaller work
// areas (a small screen, high display scaling) shrink the default and the minimum to it as well.
inline constexpr double largestShare = 0.85;
// How far a stored position may lie beyond a work area's left/top edge, and how close to its right/bottom
// edge it may start, for the stored place to count as being on that screen.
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

// How the window is to be placed at start: its normal geometry (whole logical units), the minimum size on
// that work area, and whether it is then maximised.
struct Placement
{
    enum class Kind {
        defaults,  // the default size, centred
        maximized, // the defaults, then maximised: unmaximising gives the default size, centred
        restored,  // the stored size and place, fitted to the work area (centred when the place is off it)
    };
    Kind kind = Kind::defaults;
    QRectF geometry;
    QSizeF minimum;

    friend bool operator==(const Placement &, const Placement &) = default;
};

// No work area to place the window on (the display reports no size); the caller falls back to the defaults.
class WorkAreaTooSmall : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the five keys. A key holding a value of another type throws PreferenceTypeError.
[[nodiscard]] Stored read(const PreferenceStore &store);

// The sizes on a work area of `workArea` logical units, each in whole units so that it fits:
// minimum min(800, 0.85 W) x min(560, 0.85 H); default min(960, 0.85 W) x min(700, 0.85 H); largest 0.85 W x 0.85 H.
[[nodiscard]] QSizeF minimumSizeFor(QSizeF workArea);
[[nodiscard]] QSizeF defaultSizeFor(QSizeF workArea);
[[nodiscard]] QSizeF largestSizeFor(QSizeF workArea);

// `size` limited to the range from the minimum to the largest size on `workArea`.
[[nodiscard]] QSizeF fittedSize(QSizeF size, QSizeF workArea);

// `window` moved (and, only when larger than the work area, shrunk to the largest size) so that it lies
// wholly inside `workArea`.
[[nodiscard]] QRectF keptInside(const QRectF &window, const QRectF &workArea);

// Whether a window whose top-left corner was stored at `topLeft` was on the screen of `workArea`: X + 160 >
// left, Y + 40 > top, X < right - 160, Y < bottom - 40 (strict comparisons).
[[nodiscard]] bool isOn(QPointF topLeft, const QRectF &workArea);

// The placement for `stored` on the screens whose work areas (their full sizes where they report none) are
// `workAreas`, the primary first; `pointerArea` is the work area of the screen under the pointer, where a
// window is centred. The stored geometry is used on the first screen it lies on, its size fitted to that
// screen and the window kept wholly inside it; when its screen is gone the window is centred under the
// pointer at its fitted size. Throws WorkAreaTooSmall when the screen to use has no size.
[[nodiscard]] Placement placementFor(const Stored &stored, const QList<QRectF> &workAreas, const QRectF &pointerArea);

// The default placement on `workArea`: the default size, centred.
[[nodiscard]] Placement defaultPlacement(const QRectF &workArea);

// The top-left corner that centres a window of `size` in `workArea`, in whole units.
[[nodiscard]] QPointF centredTopLeft(const QRectF &workArea, QSizeF size);

} // namespace WindowBounds
