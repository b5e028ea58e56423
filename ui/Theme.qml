pragma Singleton
import QtQuick
import Orlisk.Ui

// The program's colours and text styles, light and dark. `dark` is the brightness in use; the frame sets it
// from the theme mode (and the system's setting in mode system). Every colour below moves from its light to
// its dark value over 200 ms when the brightness changes, so every screen follows in the same frames.
QtObject {
    id: theme

    property bool dark: true
    // 0 = light, 1 = dark; animated between.
    property real darkness: dark ? 1 : 0
    // The first brightness is taken at once; only later changes animate.
    property bool animated: false
    Behavior on darkness {
        enabled: theme.animated && !Motion.reduced
        NumberAnimation { duration: 200 }
    }

    component Palette: QtObject {
        property color accent
        property color secondary
        property color error
        property color background
        property color surface
        property color text
        property color secondaryText
        property color track
        property color switchTrackOn
    }
    readonly property Palette lightPalette: Palette {
        accent: "#5B4FD6"
        secondary: "#2E7D32"
        error: "#C62828"
        background: "#F4F4F6"
        surface: "#FFFFFF"
        text: "#15151C"
        secondaryText: "#5C5C68"
        track: "#E6E6EB"
        switchTrackOn: "#C5C0F2"
    }
    readonly property Palette darkPalette: Palette {
        accent: "#7C73FF"
        secondary: "#4CAF50"
        error: "#E57373"
        background: "#0D0D0D"
        surface: "#1A1A1A"
        text: "#FFFFFF"
        secondaryText: "#9E9E9E"
        track: "#2A2A2A"
        switchTrackOn: "#3D3880"
    }

    function mix(light, darkColor) {
        const t = theme.darkness
        return Qt.rgba(light.r + (darkColor.r - light.r) * t,
                       light.g + (darkColor.g - light.g) * t,
                       light.b + (darkColor.b - light.b) * t,
                       light.a + (darkColor.a - light.a) * t)
    }

    readonly property color accent: mix(lightPalette.accent, darkPalette.accent)
    readonly property color textOnAccent: "#FFFFFF"
    readonly property color secondary: mix(lightPalette.secondary, darkPalette.secondary)
    readonly property color error: mix(lightPalette.error, darkPalette.error)
    readonly property color background: mix(lightPalette.background, darkPalette.background)
    readonly property color surface: mix(lightPalette.surface, darkPalette.surface)
    readonly property color text: mix(lightPalette.text, darkPalette.text)
    readonly property color secondaryText: mix(lightPalette.secondaryText, darkPalette.secondaryText)
    readonly property color track: mix(lightPalette.track, darkPalette.track)
    readonly property color switchTrackOn: mix(lightPalette.switchTrackOn, darkPalette.switchTrackOn)
    readonly property color switchThumbOff: "#9E9E9E"
    readonly property color accentPressed: Qt.rgba(accent.r, accent.g, accent.b, 0.10)

    // Text styles: display, large title, medium body.
    readonly property int displaySize: 72
    readonly property int displayWeight: 200
    readonly property int titleSize: 18
    readonly property int titleWeight: Font.Medium
    readonly property int bodySize: 14
}
