import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A short message at the bottom of a page, with an optional action ("Undo"). Showing one first hides the
// one showing.
Item {
    id: bar

    // The message showing; empty while none shows.
    readonly property string text: shown ? message : ""
    readonly property bool shown: hideTimer.running
    property string message
    property string actionText
    property var action: null

    // Shows `text` for `milliseconds`; `actionText` and `action` (a function) add a button that runs it.
    function show(text, milliseconds, actionText, action) {
        hideTimer.stop()
        bar.message = text
        bar.actionText = actionText || ""
        bar.action = action || null
        hideTimer.interval = milliseconds
        hideTimer.start()
    }
    function hide() {
        hideTimer.stop()
    }

    implicitHeight: box.height
    implicitWidth: box.width

    Timer {
        id: hideTimer
    }

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(bar.parent ? bar.parent.width - 32 : 560,
                        Math.max(280, label.implicitWidth + 48 + (actionButton.visible ? actionButton.implicitWidth + 16 : 0)))
        height: Math.max(48, label.implicitHeight + 28)
        radius: 8
        // The inverse of the page: dark on the light theme, light on the dark one.
        color: Theme.dark ? "#E6E6EB" : "#2B2B33"
        opacity: bar.shown ? 1 : 0
        y: bar.shown ? 0 : 12
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 180 }
        }
        Behavior on y {
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }

        Text {
            id: label
            objectName: "thoughtsSnackBarText"
            anchors.left: parent.left
            anchors.right: actionButton.visible ? actionButton.left : parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.leftMargin: 24
            anchors.rightMargin: actionButton.visible ? 8 : 24
            text: bar.message
            color: Theme.dark ? "#15151C" : "#FFFFFF"
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: actionButton.visible ? Text.AlignLeft : Text.AlignHCenter
        }

        AbstractButton {
            id: actionButton
            objectName: "snackBarAction"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.actionText.length > 0
            enabled: bar.shown
            implicitWidth: contentItem.implicitWidth + 24
            implicitHeight: 36
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: bar.actionText
            Accessible.role: Accessible.Button
            Accessible.name: text
            background: Rectangle {
                radius: 6
                color: actionButton.pressed || actionButton.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.2) : "transparent"
                FocusRing {
                    targetRadius: 6
                    outset: 2
                    visible: actionButton.visualFocus
                }
            }
            contentItem: Text {
                text: actionButton.text
                color: Theme.dark ? Theme.lightPalette.accent : Theme.darkPalette.accent
                font.pixelSize: Theme.bodySize
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: {
                const run = bar.action
                bar.hide()
                if (typeof run === "function")
                    run()
            }
        }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.text
    }
}
