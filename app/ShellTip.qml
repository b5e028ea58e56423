import QtQuick
import Orlisk.Ui

// Where a shell control declares its tooltip: the tooltip itself (ShellToolTip) and the control library
// it needs are built the first time the control is hovered or focused, never with the first frame.
Deferred {
    id: tip

    required property Item target
    property bool shown: false
    property string text
    property int delay: 600
    // "below" the control, or "beside" it: at its right, or at its left with `atLeft`.
    property string placement: "below"
    property bool atLeft: false

    url: "qrc:/qt/qml/Orlisk/App/ShellToolTip.qml"
    wanted: shown
}
