import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// A card that leads somewhere: an icon tile (the colour at 12 % behind the icon in the colour), the title over a
// small grey subtitle, and a chevron that points in the reading direction. The whole card is one button.
AbstractButton {
    id: card

    property string title
    property string subtitle
    property string iconName
    property color tint: Theme.accent

    // From the texts themselves, not from their positioner, so that the size is right from the start.
    implicitHeight: Math.max(40, titleText.implicitHeight + 3 + subtitleText.implicitHeight) + 32
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Link
    Accessible.name: card.title
    Accessible.description: card.subtitle
    Keys.onReturnPressed: card.clicked()
    Keys.onEnterPressed: card.clicked()

    background: Rectangle {
        radius: 16
        color: card.pressed ? Qt.darker(Theme.surface, Theme.dark ? 0.8 : 1.05)
                            : card.hovered ? Qt.lighter(Theme.surface, Theme.dark ? 1.35 : 1.0) : Theme.surface
        border.width: card.hovered && !Theme.dark ? 1 : 0
        border.color: Theme.track
        FocusRing {
            targetRadius: 16
            outset: 2
            visible: card.visualFocus
        }
    }

    // The content as the card's own children (not a deferred content item), within its padding.
    Item {
        anchors.fill: parent
        anchors.leftMargin: card.leftPadding
        anchors.rightMargin: card.rightPadding
        Rectangle {
            id: tile
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 12
            color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.12)
            Icon {
                anchors.centerIn: parent
                width: 22
                height: 22
                name: card.iconName
                color: card.tint
            }
        }
        Column {
            id: texts
            anchors.left: tile.right
            anchors.right: chevron.left
            anchors.leftMargin: 14
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                id: titleText
                width: parent.width
                text: card.title
                color: Theme.text
                font.pixelSize: 15
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                id: subtitleText
                width: parent.width
                text: card.subtitle
                color: Theme.secondaryText
                font.pixelSize: 12
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }
        Icon {
            id: chevron
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            name: "chevron"
            color: Theme.secondaryText
            // Forward is to the left when the layout is mirrored.
            transform: Scale {
                origin.x: chevron.width / 2
                xScale: chevron.LayoutMirroring.enabled ? -1 : 1
            }
        }
    }
    leftPadding: 16
    rightPadding: 16
}
