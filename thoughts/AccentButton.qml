import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A filled button in the accent colour with white text, drawn at 40 % while disabled.
AbstractButton {
    id: button

    implicitHeight: 44
    implicitWidth: contentItem.implicitWidth + 40
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    opacity: enabled ? 1 : 0.4

    background: Rectangle {
        radius: 12
        color: button.pressed ? Qt.darker(Theme.accent, 1.15) : button.hovered ? Qt.lighter(Theme.accent, 1.08) : Theme.accent
        FocusRing {
            targetRadius: 12
            visible: button.visualFocus
        }
    }
    contentItem: Text {
        text: button.text
        color: Theme.textOnAccent
        font.pixelSize: 15
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
