pragma Singleton
import QtQuick
import Orlisk.Timer
import Orlisk.Ui

// The colour of each phase kind, in the brightness in use (following the theme's 200 ms change).
// Used by the dial, the play button, the cycle dots, the end-of-phase page and the break tint.
// Also the few greys of the timer screen that the theme has no role for.
QtObject {
    id: colors

    component Pair: QtObject {
        property color light
        property color dark
        readonly property color current: Theme.mix(light, dark)
    }

    readonly property Pair workPair: Pair { light: "#5B4FD6"; dark: "#7C73FF" }
    readonly property Pair shortBreakPair: Pair { light: "#2E7D32"; dark: "#4CAF50" }
    readonly property Pair longBreakPair: Pair { light: "#1565C0"; dark: "#42A5F5" }
    readonly property Pair idleDotPair: Pair { light: "#C4C4CC"; dark: "#4A4A4A" }
    readonly property Pair hoverPair: Pair { light: "#DCDCE2"; dark: "#333333" }
    readonly property Pair pressedPair: Pair { light: "#D0D0D8"; dark: "#3A3A3A" }

    readonly property color work: workPair.current
    readonly property color shortBreak: shortBreakPair.current
    readonly property color longBreak: longBreakPair.current
    // A cycle dot not yet filled.
    readonly property color idleDot: idleDotPair.current
    // The fill of a small round button when hovered and when pressed (at rest it is the theme's track).
    readonly property color buttonHover: hoverPair.current
    readonly property color buttonPressed: pressedPair.current

    // The colour of `phase`, a SessionType value.
    function of(phase) {
        switch (phase) {
        case SessionType.LongBreak:
            return longBreak
        case SessionType.ShortBreak:
            return shortBreak
        default:
            return work
        }
    }

    // `base` with `overlay` laid over it at `alpha` (0..1); opaque.
    function over(base, overlay, alpha) {
        return Qt.rgba(base.r + (overlay.r - base.r) * alpha,
                       base.g + (overlay.g - base.g) * alpha,
                       base.b + (overlay.b - base.b) * alpha, 1)
    }

    function withAlpha(c, alpha) {
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }
}
