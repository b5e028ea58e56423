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

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: iconName !== "" ? 12 : 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    spacing: 6
    // The width of the semi-bold text, selected or not, so that selecting a chip never moves its neighbours.
    implicitWidth: leftPadding + rightPadding + (iconName !== "" ? 18 + spacing : 0) + Math.ceil(boldMetrics.advanceWidth)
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

    contentItem: Item {
        implicitHeight: boldMetrics.height

        Row {
            anchors.centerIn: parent
            spacing: chip.spacing

            Icon {
                visible: chip.iconName !== ""
                name: chip.iconName
                color: chip.foreground
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                text: chip.text
                color: chip.foreground
                font.pixelSize: 14
                font.weight: chip.selected ? Font.DemiBold : Font.Normal
                anchors.verticalCenter: parent.verticalCenter
                Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 200 } }
            }
        }
    }

    background: Item {
        implicitHeight: 36

        // The soft shadow under a selected chip: widening, fading rounded layers, a little below the chip.
        Rectangle {
            x: -1
            y: 2
            width: parent.width + 2
            height: parent.height + 2
            radius: height / 2
            color: Theme.accent
            opacity: chip.selected ? 0.12 : 0
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 200 } }
        }
        Rectangle {
            x: -2
            y: 1
            width: parent.width + 4
            height: parent.height + 5
            radius: height / 2
            color: Theme.accent
            opacity: chip.selected ? 0.07 : 0
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 200 } }
        }
        Rectangle {
            x: -3
            y: 0
            width: parent.width + 6
            height: parent.height + 8
            radius: height / 2
            color: Theme.accent
            opacity: chip.selected ? 0.04 : 0
            Behavior on opacity { enabled: !Motion.reduced; NumberAnimation { duration: 200 } }
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: chip.selected ? Theme.accent : Theme.track
            Behavior on color { enabled: !Motion.reduced; ColorAnimation { duration: 200 } }

            Rectangle {
                // Hover and press overlay.
                anchors.fill: parent
                radius: parent.radius
                color: chip.selected ? "white" : Theme.accent
                opacity: chip.pressed ? 0.16 : chip.hovered ? 0.08 : 0
            }
        }
        FocusRing {
            targetRadius: parent.height / 2
            visible: chip.visualFocus
        }
    }
}
