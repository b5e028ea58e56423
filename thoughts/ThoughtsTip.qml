import QtQuick
import Orlisk.Ui

// Where a thoughts control's tooltip is built: the first time the control is hovered or focused, and kept
// from then on. What the properties mean is said in ThoughtsToolTip.qml.
Deferred {
    required property Item target
    property string action
    property string key
    property bool shown: false
    property int delay: 0

    wanted: shown
    url: Qt.resolvedUrl("ThoughtsToolTip.qml")
}
