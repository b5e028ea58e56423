import QtQuick
import Orlisk.Ui

// A text button without fill: the label in `color`, a light fill under the pointer, an icon when named.
PlainButton {
    id: button

    property color color: Theme.accent
    property string iconName

    implicitHeight: 40
    implicitWidth: contentItem.implicitWidth + 28

    background: Rectangle {
        radius: height / 2
        color: button.pressed ? Qt.rgba(button.color.r, button.color.g, button.color.b, 0.18)
             : button.hovered ? Qt.rgba(button.color.r, button.color.g, button.color.b, 0.10) : "transparent"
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
                visible: button.iconName.length > 0
                width: 18
                height: 18
                name: button.iconName
                color: button.color
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                color: button.color
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
    }
}
