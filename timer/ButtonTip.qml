import QtQuick
import Orlisk.Ui

// Where a round button's tooltip is built: the first time the button is hovered or focused (the window has
// shown by then), and kept from then on. What the properties mean is said in ButtonToolTip.qml.
Deferred {
    required property Item target
    property string side: "below"
    property real gap: 8
    property string action
    property string key
    property bool shown: false
    property int delay: 0

    wanted: shown
    url: Qt.resolvedUrl("ButtonToolTip.qml")
}
