import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The tooltip of a thoughts control, below it: the action and, when it has one, its key ("Jot a thought (J)").
// It is built through a ThoughtsTip the first time its control is hovered or focused, so that the control
// library loads only then; `host` is that loader and gives `target`, `action`, `key`, `shown` and `delay`.
ToolTip {
    id: tip

    required property var host

    readonly property Item target: host.target
    readonly property string action: host.action
    readonly property string key: host.key

    parent: target
    text: key.length > 0 ? qsTr("%1 (%2)").arg(action).arg(key) : action
    x: (target.width - width) / 2
    y: target.height + 8
    // Bound once built, so that the delay is in place when the first hover asks for the tooltip.
    Component.onCompleted: visible = Qt.binding(() => tip.host.shown)
    delay: host.delay
    // White text on the style's dark grey, whatever the frame's foreground is.
    Material.foreground: "#FFFFFF"
}
