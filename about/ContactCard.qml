import QtQuick
import QtQuick.Controls
import Orlisk.About
import Orlisk.Ui

// The contact channels: WhatsApp, Telegram and e-mail, one row each, divided by thin lines. A row opens its
// channel in the user's own program; the WhatsApp message and the mail carry the version being run.
Rectangle {
    id: card

    property AboutLinks links: null

    // Three rows of 64 and two dividers, counted rather than read from the positioner.
    implicitHeight: 3 * 64 + 2
    radius: 16
    color: Theme.surface

    Column {
        id: rows
        width: parent.width

        ContactRow {
            objectName: "whatsAppRow"
            width: parent.width
            tint: "#25D366"
            iconName: "chat"
            title: qsTr("WhatsApp")
            subtitle: card.links ? card.links.whatsAppSubtitle() : ""
            onClicked: if (card.links) card.links.openWhatsApp()
        }
        Divider {}
        ContactRow {
            objectName: "telegramRow"
            width: parent.width
            tint: "#2AABEE"
            iconName: "send"
            title: qsTr("Telegram")
            subtitle: card.links ? "@" + card.links.telegramHandle : ""
            onClicked: if (card.links) card.links.openTelegram()
        }
        Divider {}
        ContactRow {
            objectName: "emailRow"
            width: parent.width
            tint: Theme.accent
            iconName: "mail"
            title: qsTr("Email")
            subtitle: card.links ? card.links.supportAddress : ""
            onClicked: if (card.links) card.links.openEmail()
        }
    }

    component Divider: Rectangle {
        x: 20
        width: parent.width - 40
        height: 1
        color: Theme.track
    }

    component ContactRow: AbstractButton {
        id: row
        property string title
        property string subtitle
        property string iconName
        property color tint

        implicitHeight: 64
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Accessible.role: Accessible.Link
        Accessible.name: row.title
        Accessible.description: row.subtitle
        Keys.onReturnPressed: row.clicked()
        Keys.onEnterPressed: row.clicked()

        background: Rectangle {
            radius: 16
            color: row.pressed || row.hovered ? Theme.accentPressed : "transparent"
            FocusRing {
                targetRadius: 16
                outset: -2
                visible: row.visualFocus
            }
        }
        // The content as the row's own children (not a deferred content item), within its padding.
        Item {
            anchors.fill: parent
            anchors.leftMargin: row.leftPadding
            anchors.rightMargin: row.rightPadding
            Rectangle {
                id: tile
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 10
                color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.14)
                Icon {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    name: row.iconName
                    color: row.tint
                }
            }
            Column {
                anchors.left: tile.right
                anchors.right: mark.left
                anchors.leftMargin: 14
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                Text {
                    width: parent.width
                    text: row.title
                    color: Theme.text
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
                Text {
                    width: parent.width
                    text: row.subtitle
                    color: Theme.secondaryText
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                }
            }
            Icon {
                id: mark
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                name: "external"
                color: Theme.secondaryText
            }
        }
        leftPadding: 20
        rightPadding: 20
    }
}
