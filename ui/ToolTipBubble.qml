import QtQuick
import Orlisk.Ui
import QtQuick.Controls
import QtQuick.Controls.Material

// The program's tooltip, built by a LazyToolTip (`host`) the first time its control is hovered or focused, so
// that the control library loads only then. The host says, in its own properties: `target` (the control),
// `text` and `key` ("Reset (R)"), `shown` and `delay`, `side` — "below", or "leading"/"trailing" (the
// control's own sides, mirrored in right-to-left layouts) or "above" — and `gap`, how far from the control it opens.
// White text on the style's dark grey, whatever the frame's foreground is.
ToolTip {
    id: tip

    required property var host
    readonly property Item target: host.target
    readonly property string side: host.side
    readonly property real gap: host.gap
    readonly property bool atLeft: (side === "leading") !== target.LayoutMirroring.enabled

    parent: target
    text: host.key.length > 0 ? qsTr("%1 (%2)").arg(host.text).arg(host.key) : host.text
    readonly property bool vertical: side === "below" || side === "above"
    x: vertical ? (target.width - width) / 2 : atLeft ? -width - gap : target.width + gap
    y: side === "below" ? target.height + gap : side === "above" ? -height - gap : (target.height - height) / 2
    delay: host.delay
    // Bound once built, so that the delay is in place when the first hover asks for the tooltip.
    Component.onCompleted: visible = Qt.binding(() => tip.host.shown)
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced
    Material.foreground: "#FFFFFF"
}
