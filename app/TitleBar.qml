import QtQuick
import Orlisk.Settings
import Orlisk.Ui

// The program's own title bar, laid out left to right in every language: the timer glyph and the product
// name, then minimise, maximise and close. Pressing and dragging on the bar moves the window; a double
// click toggles between maximised and normal.
Rectangle {
    id: bar

    signal dragStarted()
    signal doubleClicked()
    signal minimizeClicked()
    signal maximizeClicked()
    signal closeClicked()

    implicitHeight: 44
    color: Theme.surface
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    // Under the buttons, which take their own presses. The system move starts once the pointer has moved
    // past the drag threshold, so that a double click still reaches the bar; the system keeps the release,
    // so every press starts afresh.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton

        property point pressedAt
        property bool moving: false

        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            moving = false
        }
        onPositionChanged: mouse => {
            if (moving || !pressed)
                return
            const threshold = Qt.styleHints.startDragDistance
            if (Math.abs(mouse.x - pressedAt.x) >= threshold || Math.abs(mouse.y - pressedAt.y) >= threshold) {
                moving = true
                bar.dragStarted()
            }
        }
        onDoubleClicked: bar.doubleClicked()
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "timer-filled"
            width: 20
            height: 20
            color: Theme.accent
        }
        Text {
            objectName: "productName"
            anchors.verticalCenter: parent.verticalCenter
            text: LocalizedText.productName()
            color: Theme.text
            font.pixelSize: 13
            font.weight: Font.Medium
            font.letterSpacing: 0.3
        }
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top

        TitleBarButton {
            objectName: "minimizeButton"
            glyph: "minimize"
            toolTipText: qsTr("Minimize")
            onClicked: bar.minimizeClicked()
        }
        TitleBarButton {
            objectName: "maximizeButton"
            glyph: "maximize"
            toolTipText: qsTr("Maximize")
            onClicked: bar.maximizeClicked()
        }
        TitleBarButton {
            objectName: "closeButton"
            glyph: "close"
            toolTipText: qsTr("Close")
            onClicked: bar.closeClicked()
        }
    }
}
