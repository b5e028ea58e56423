import QtQuick
import QtQuick.Controls
import Orlisk.Settings
import Orlisk.Ui

// The program's own title bar, laid out left to right in every language: the timer glyph and the product
// name, then minimise, maximise and close. Pressing and dragging on the bar moves the window; a double
// click toggles between maximised and normal.
Rectangle {
    id: bar

    // AppLang index of the interface language.
    property int lang: 0

    signal dragStarted()
    signal doubleClicked()
    signal minimizeClicked()
    signal maximizeClicked()
    signal closeClicked()

    implicitHeight: 44
    color: Theme.surface
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    readonly property var texts: ({
        minimize: LocalizedText.pick(lang, "تصغير", "Minimize", "Réduire"),
        maximize: LocalizedText.pick(lang, "تكبير", "Maximize", "Agrandir"),
        close: LocalizedText.pick(lang, "إغلاق", "Close", "Fermer"),
    })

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

        ShellIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "timer"
            filled: true
            size: 20
            color: Theme.accent
        }
        Label {
            objectName: "productName"
            anchors.verticalCenter: parent.verticalCenter
            text: LocalizedText.productName(bar.lang)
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
            toolTipText: bar.texts.minimize
            onClicked: bar.minimizeClicked()
        }
        TitleBarButton {
            objectName: "maximizeButton"
            glyph: "maximize"
            toolTipText: bar.texts.maximize
            onClicked: bar.maximizeClicked()
        }
        TitleBarButton {
            objectName: "closeButton"
            glyph: "close"
            toolTipText: bar.texts.close
            onClicked: bar.closeClicked()
        }
    }
}
