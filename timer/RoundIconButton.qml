import QtQml
import QtQuick
import Orlisk.Ui

// A small round grey button with a grey icon, its tooltip and accessible name. While not `active` it is
// drawn at 40 % opacity and ignores taps and keys; its tooltip still shows on hover.
Item {
    id: root

    property string iconName
    property string toolTip
    property bool active: true
    // The key that does the same, shown in the tooltip; and where the tooltip opens ("leading", "trailing",
    // "below").
    property string shortcutKey
    property string toolTipSide: "below"
    readonly property alias button: button

    signal clicked()

    implicitWidth: 50
    implicitHeight: 50
    opacity: active ? 1 : 0.4

    HoverHandler {
        id: hover
    }
    LazyToolTip {
        target: root
        side: root.toolTipSide
        text: root.toolTip
        key: root.shortcutKey
        shown: root.toolTip.length > 0 && (hover.hovered || button.visualFocus)
        delay: button.visualFocus ? 0 : 500
    }

    PlainButton {
        id: button
        anchors.fill: parent
        enabled: root.active
        text: root.toolTip
        onClicked: root.clicked()

        background: Rectangle {
            radius: width / 2
            color: button.pressed ? PhaseColors.buttonPressed
                                  : button.hovered ? PhaseColors.buttonHover : Theme.track
            FocusRing {
                targetRadius: button.width / 2
                visible: button.visualFocus
            }
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                width: 24
                height: 24
                name: root.iconName
                color: Theme.secondaryText
            }
        }
    }
}
