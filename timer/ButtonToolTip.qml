import QtQuick
import Orlisk.Ui
import QtQuick.Controls
import QtQuick.Controls.Material

// The tooltip of a round button, beside or below it so that it covers none of the page's lines above it:
// `side` is "leading" or "trailing" (the button's own sides, mirrored in right-to-left layouts) or "below".
// Its text is the button's action and, when it has one, its key: "Reset (R)".
ToolTip {
    id: tip
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced

    required property Item target
    property string side: "below"
    // How far beside the target it opens, past a neighbour that it must not cover either.
    property real gap: 8
    property string action
    property string key

    readonly property bool targetMirrored: target.LayoutMirroring.enabled
    readonly property bool atLeft: (side === "leading") !== targetMirrored

    parent: target
    text: key.length > 0 ? qsTr("%1 (%2)").arg(action).arg(key) : action
    x: side === "below" ? (target.width - width) / 2 : atLeft ? -width - gap : target.width + gap
    y: side === "below" ? target.height + 8 : (target.height - height) / 2
    // White text on the style's dark grey, whatever the frame's foreground is.
    Material.foreground: "#FFFFFF"
}
