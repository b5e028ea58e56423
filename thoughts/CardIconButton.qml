import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A small round icon button of a thought's card, grey, with its tooltip.
AbstractButton {
    id: button

    property string iconName
    property string toolTip
    // Whether the tooltip shows: by default while hovered or focused from the keyboard.
    property bool toolTipShown: hovered || visualFocus

    implicitWidth: 36
    implicitHeight: 36
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: toolTip

    background: Rectangle {
        radius: width / 2
        color: button.pressed ? Theme.track : button.hovered ? Qt.rgba(Theme.track.r, Theme.track.g, Theme.track.b, 0.7) : "transparent"
        FocusRing {
            targetRadius: button.width / 2
            outset: 2
            visible: button.visualFocus
        }
    }
    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            width: 18
            height: 18
            name: button.iconName
            color: Theme.secondaryText
        }
    }

    LazyToolTip {
        target: button
        text: button.toolTip
        shown: button.toolTipShown
        delay: button.visualFocus ? 0 : 600
    }
}
