import QtQml
import QtQuick
import Orlisk.Ui

// The grey "Just 5 minutes" text button with its icon.
PlainButton {
    id: button

    implicitWidth: contentItem.implicitWidth + 32
    implicitHeight: 40
    text: qsTr("Just 5 minutes")

    background: Rectangle {
        radius: height / 2
        color: button.pressed ? Theme.track : button.hovered ? PhaseColors.withAlpha(Theme.track, 0.7) : "transparent"
        FocusRing {
            targetRadius: button.height / 2
            visible: button.visualFocus
        }
    }
    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                name: "bolt"
                color: Theme.secondaryText
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: Theme.secondaryText
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }
    }
}
