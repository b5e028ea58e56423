import QtQml
import QtQuick
import Orlisk.Ui

// The large round play/pause button in the phase colour, with a soft glow. The icon change cross-fades.
PlainButton {
    id: button

    required property bool running
    required property color color

    implicitWidth: 80
    implicitHeight: 80
    text: running ? qsTr("Pause") : qsTr("Start")
    // Its own tooltip, bound to the action it does now; none until the button was first hovered or focused.
    readonly property QtObject toolTip: tip.item
    // The distance from the button to its tooltip: the control row sets it past its trailing button.
    property real tipGap: 8
    LazyToolTip {
        id: tip
        objectName: "playPauseToolTip"
        target: button
        // Beside the row, past the skip button: below it would cover "Just 5 minutes", above it the break hint.
        side: "trailing"
        gap: button.tipGap
        text: button.text
        key: qsTr("Space")
        shown: button.hovered || button.visualFocus
        delay: button.visualFocus ? 0 : 500
    }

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
                visible: opacity > 0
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
            // Drawn only while it shows (also during the cross-fade).
            visible: opacity > 0
            Behavior on opacity {
                enabled: !Motion.reduced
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
            visible: opacity > 0
            Behavior on opacity {
                enabled: !Motion.reduced
                NumberAnimation { duration: 200 }
            }
        }
    }
}
