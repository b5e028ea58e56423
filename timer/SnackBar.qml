import QtQml
import QtQuick
import Orlisk.Ui

// A short message at the bottom of the screen, without action. Showing one first hides the one showing.
Item {
    id: bar

    // The message showing; empty while none shows.
    readonly property string text: shown ? message : ""
    readonly property bool shown: hideTimer.running
    property string message

    function show(text, milliseconds) {
        hideTimer.stop()
        bar.message = text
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
        width: Math.min(bar.parent ? bar.parent.width - 32 : 560, Math.max(280, label.implicitWidth + 48))
        height: Math.max(48, label.implicitHeight + 28)
        radius: 8
        // The inverse of the page: dark on the light theme, light on the dark one.
        color: Theme.dark ? "#E6E6EB" : "#2B2B33"
        opacity: bar.shown ? 1 : 0
        y: bar.shown ? 0 : 12
        visible: opacity > 0
        Behavior on opacity {
            enabled: !Motion.reduced
            NumberAnimation { duration: 180 }
        }
        Behavior on y {
            enabled: !Motion.reduced
            NumberAnimation { duration: 180; easing.type: Easing.OutCubic }
        }

        Text {
            id: label
            objectName: "snackBarText"
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            text: bar.message
            color: Theme.dark ? "#15151C" : "#FFFFFF"
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
        }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: bar.text
    }
}
