import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The tooltip of a thoughts control, below it: the action and, when it has one, its key ("Jot a thought (J)").
ToolTip {
    id: tip

    required property Item target
    property string action
    property string key

    parent: target
    text: key.length > 0 ? qsTr("%1 (%2)").arg(action).arg(key) : action
    x: (target.width - width) / 2
    y: target.height + 8
    // White text on the style's dark grey, whatever the frame's foreground is.
    Material.foreground: "#FFFFFF"
}
