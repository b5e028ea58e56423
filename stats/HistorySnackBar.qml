import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A short message at the bottom of the stats page, with an optional action ("Undo"). Showing one replaces
// the one showing.
Item {
    id: bar

    readonly property bool shown: hideTimer.running
    readonly property string text: shown ? message : ""
    property string message
    property string actionText
    signal actionPressed()

    function show(text, action, milliseconds) {
        hideTimer.stop()
        bar.message = text
        bar.actionText = action
        hideTimer.interval = milliseconds
        hideTimer.start()
    }
    function hide() {
        hideTimer.stop()
    }

    implicitHeight: box.height

    Timer {
        id: hideTimer
    }

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real actionWidth: action.visible ? action.implicitWidth + row.spacing : 0
        width: Math.min(bar.width - 32, Math.max(320, label.implicitWidth + actionWidth + 48))
        height: Math.max(48, row.implicitHeight + 16)
        radius: 8
        color: Theme.dark ? "#E6E6EB" : "#2B2B33"
        opacity: bar.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 16
            Text {
                id: label
                objectName: "historySnackText"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, box.width - 48 - box.actionWidth)
                text: bar.message
                color: Theme.dark ? "#15151C" : "#FFFFFF"
                font.pixelSize: Theme.bodySize
                wrapMode: Text.Wrap
            }
            Button {
                id: action
                objectName: "historySnackAction"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.actionText !== ""
                flat: true
                font.capitalization: Font.MixedCase
                text: bar.actionText
                onClicked: {
                    bar.hide()
                    bar.actionPressed()
                }
            }
        }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.text
    }
}
