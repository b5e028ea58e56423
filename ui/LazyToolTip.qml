import QtQuick

// Where a control declares its tooltip: the tooltip itself (ToolTipBubble) and the control library it
// needs are built the first time `shown` turns true — the control hovered or focused, so never with the
// window's first frame — and kept from then on. The properties are described in ToolTipBubble.qml.
Deferred {
    required property Item target
    property string text
    property string key
    property bool shown: false
    property int delay: 0
    property string side: "below"
    property real gap: 8

    url: Qt.resolvedUrl("ToolTipBubble.qml")
    wanted: shown
}
