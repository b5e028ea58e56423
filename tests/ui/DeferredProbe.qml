import QtQuick

// Built by the deferred loader in tst_plainbutton.qml.
Item {
    required property var host
    readonly property string shownLabel: host.label
}
