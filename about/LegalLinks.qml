import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.About
import Orlisk.Ui

// The legal pages: "Terms" and "Privacy", two chips of equal width side by side on a card.
Rectangle {
    id: card

    property AboutLinks links: null

    implicitHeight: chips.implicitHeight + 24
    radius: 16
    color: Theme.surface

    RowLayout {
        id: chips
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        LegalChip {
            objectName: "termsChip"
            text: qsTr("Terms")
            onClicked: if (card.links) card.links.openTerms()
        }
        LegalChip {
            objectName: "privacyChip"
            text: qsTr("Privacy")
            onClicked: if (card.links) card.links.openPrivacy()
        }
    }

    component LegalChip: AbstractButton {
        id: chip
        Layout.fillWidth: true
        Layout.preferredWidth: 1 // equal shares of the row
        implicitHeight: 40
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Link
        Accessible.name: chip.text
        Keys.onReturnPressed: chip.clicked()
        Keys.onEnterPressed: chip.clicked()
        background: Rectangle {
            radius: 12
            color: chip.pressed || chip.hovered ? Theme.accentPressed : Theme.track
            FocusRing {
                targetRadius: 12
                outset: 2
                visible: chip.visualFocus
            }
        }
        contentItem: Text {
            text: chip.text
            color: Theme.text
            font.pixelSize: 13
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
