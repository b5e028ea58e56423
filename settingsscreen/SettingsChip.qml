import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A rounded label that is selected (accent fill, white semi-bold text, soft shadow) or not (grey fill, grey
// text); a change of selection fades over 200 ms. `clicked` runs on every tap, also on the selected chip;
// Space, Enter and Return tap it from the keyboard.
AbstractButton {
    id: chip

    property bool selected: false
    // An icon name (ui/Icon) shown before the text; none when empty.
    property string iconName: ""

    readonly property color foreground: selected ? Theme.textOnAccent : Theme.secondaryText
    // The room the icon and its gap take before the text.
    readonly property real iconRoom: iconName !== "" ? 18 + spacing : 0

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: iconName !== "" ? 12 : 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    spacing: 6
    // The width of the semi-bold text, selected or not, so that selecting a chip never moves its neighbours.
    implicitWidth: leftPadding + rightPadding + iconRoom + Math.ceil(boldMetrics.advanceWidth)
    implicitHeight: 36

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected

    Keys.onReturnPressed: chip.clicked()
    Keys.onEnterPressed: chip.clicked()

    TextMetrics {
        id: boldMetrics
        font.pixelSize: 14
        font.weight: Font.DemiBold
        text: chip.text
    }

    // The text, centred, and the icon before it: the text's padding on the icon's side keeps the room.
    contentItem: Text {
        leftPadding: chip.mirrored ? 0 : chip.iconRoom
        rightPadding: chip.mirrored ? chip.iconRoom : 0
        text: chip.text
        color: chip.foreground
        font.pixelSize: 14
        font.weight: chip.selected ? Font.DemiBold : Font.Normal
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 200 } }

        Icon {
            readonly property Text label: parent as Text
            readonly property real textLeft: (label.width - chip.iconRoom - label.contentWidth) / 2
                                             + (chip.mirrored ? 0 : chip.iconRoom)
            visible: chip.iconName !== ""
            name: chip.iconName
            color: chip.foreground
            width: 18
            height: 18
            x: chip.mirrored ? textLeft + label.contentWidth + chip.spacing : textLeft - chip.iconRoom
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: height / 2
        color: chip.selected ? Theme.accent : Theme.track
        Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 200 } }

        // The soft shadow under a selected chip, made the first time the chip is selected: widening, fading
        // rounded layers, a little below the chip, drawn beneath it.
        Loader {
            z: -1
            anchors.fill: parent
            active: chip.selected || item !== null
            opacity: chip.selected ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 200 } }
            sourceComponent: Item {
                Repeater {
                    model: [{"grow": 1, "drop": 2, "strength": 0.12}, {"grow": 2, "drop": 1, "strength": 0.07},
                            {"grow": 3, "drop": 0, "strength": 0.04}]
                    Rectangle {
                        required property var modelData
                        x: -modelData.grow
                        y: modelData.drop
                        width: parent.width + 2 * modelData.grow
                        height: parent.height + 2 * modelData.grow + 2 - modelData.drop
                        radius: height / 2
                        color: Theme.accent
                        opacity: modelData.strength
                    }
                }
            }
        }
        Rectangle {
            // Hover and press overlay.
            anchors.fill: parent
            radius: parent.radius
            color: chip.selected ? "white" : Theme.accent
            opacity: chip.pressed ? 0.16 : chip.hovered ? 0.08 : 0
            visible: opacity > 0
        }
        FocusRing {
            targetRadius: parent.height / 2
            visible: chip.visualFocus
        }
    }
}
