import QtQml
import QtQuick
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
        objectName: "historySnackBox"
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real actionWidth: action.visible ? action.implicitWidth + row.spacing : 0
        width: Math.min(bar.width - 32, Math.max(320, label.implicitWidth + actionWidth + 48))
        height: Math.max(48, row.implicitHeight + 16)
        radius: 8
        // The inverse of the page: dark on the light theme, light on the dark one.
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
            PlainButton {
                id: action
                objectName: "historySnackAction"
                anchors.verticalCenter: parent.verticalCenter
                visible: bar.actionText !== ""
                enabled: bar.shown
                implicitWidth: actionLabel.implicitWidth + 24
                implicitHeight: 36
                text: bar.actionText
                background: Rectangle {
                    radius: 6
                    color: action.pressed || action.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent"
                    FocusRing {
                        targetRadius: 6
                        outset: 2
                        visible: action.visualFocus
                    }
                }
                // The accent of the other theme, as the bar's own colours are: it stands out of the bar.
                contentItem: Text {
                    id: actionLabel
                    text: action.text
                    color: Theme.dark ? Theme.lightPalette.accent : Theme.darkPalette.accent
                    font.pixelSize: Theme.bodySize
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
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
