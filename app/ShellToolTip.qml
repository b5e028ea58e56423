import QtQuick
import Orlisk.Ui
import QtQuick.Controls
import QtQuick.Controls.Material

// A tooltip of the shell, built by a deferred loader (`host`) inside the control it names, the first time
// that control is hovered or focused. The host gives `target` (the control), `shown`, `text`, `delay` and
// `placement`: "below" the control, or "beside" it, at its right or (`atLeft`) its left. Tooltips keep white
// text on the style's dark grey, whatever the frame's foreground is.
ToolTip {
    id: tip

    required property var host
    readonly property Item target: host.target

    parent: target
    delay: host.delay
    // Bound once built, so that the delay is in place when the first hover asks for the tooltip.
    Component.onCompleted: visible = Qt.binding(() => tip.host.shown)
    text: host.text
    x: host.placement === "below" ? Math.min(0, (target.width - implicitWidth) / 2)
                                  : host.atLeft ? -implicitWidth - 4 : target.width + 4
    y: host.placement === "below" ? target.height + 4 : (target.height - implicitHeight) / 2
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced
    Material.foreground: "#FFFFFF"
}
