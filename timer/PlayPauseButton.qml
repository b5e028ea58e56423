import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// The large round play/pause button in the phase colour, with a soft glow. The icon change cross-fades.
AbstractButton {
    id: button

    required property bool running
    required property color color

    implicitWidth: 80
    implicitHeight: 80
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    text: running ? qsTr("Pause") : qsTr("Start")
    Accessible.role: Accessible.Button
    Accessible.name: text
    ToolTip.text: text
    ToolTip.visible: hovered || visualFocus
    ToolTip.delay: visualFocus ? 0 : 500

    background: Item {
        SoftGlow {
            anchors.fill: parent
            anchors.margins: -glowRadius
            glowRadius: 14
            spread: 0.1
            radius: button.width / 2
            color: PhaseColors.withAlpha(button.color, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.color
            // Hover and press lighten the button a little.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: "#FFFFFF"
                opacity: button.pressed ? 0.22 : button.hovered ? 0.1 : 0
            }
            FocusRing {
                targetRadius: button.width / 2
                visible: button.visualFocus
            }
        }
    }
    contentItem: Item {
        Icon {
            objectName: "playIcon"
            anchors.centerIn: parent
            width: 36
            height: 36
            name: "play"
            color: Theme.textOnAccent
            opacity: button.running ? 0 : 1
            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }
        Icon {
            objectName: "pauseIcon"
            anchors.centerIn: parent
            width: 36
            height: 36
            name: "pause"
            color: Theme.textOnAccent
            opacity: button.running ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: 200 }
            }
        }
    }
}
