import QtQuick
import Orlisk.Ui
import QtQuick.Controls
import QtQuick.Controls.Material

// The tooltip of a round button, beside or below it so that it covers none of the page's lines above it.
// It is built through a Deferred the first time its button is hovered or focused, so that the control
// library loads only then; `host` is that loader and says, in its own properties:
//   target  the button it belongs to
//   side    "leading" or "trailing" (the button's own sides, mirrored in right-to-left layouts) or "below"
//   gap     how far beside the target it opens, past a neighbour that it must not cover either
//   action, key   its text, the button's action and, when it has one, its key: "Reset (R)"
//   shown, delay  whether it is wanted now, and after how long it then opens
ToolTip {
    id: tip
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced

    required property var host

    readonly property Item target: host.target
    readonly property string side: host.side
    readonly property real gap: host.gap
    readonly property string action: host.action
    readonly property string key: host.key

    readonly property bool targetMirrored: target.LayoutMirroring.enabled
    readonly property bool atLeft: (side === "leading") !== targetMirrored

    parent: target
    text: key.length > 0 ? qsTr("%1 (%2)").arg(action).arg(key) : action
    x: side === "below" ? (target.width - width) / 2 : atLeft ? -width - gap : target.width + gap
    y: side === "below" ? target.height + 8 : (target.height - height) / 2
    // Bound once built, so that the delay is in place when the first hover asks for the tooltip.
    Component.onCompleted: visible = Qt.binding(() => tip.host.shown)
    delay: host.delay
    // White text on the style's dark grey, whatever the frame's foreground is.
    Material.foreground: "#FFFFFF"
}
