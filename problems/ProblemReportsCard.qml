import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Problems
import Orlisk.Ui

// The card of the crash log on the settings page: an amber icon tile, the number of problems recorded and a
// note that nothing leaves the computer unasked; under them "Delete" and "Send to us" at the trailing end.
// "Send to us" opens a mail to us with the newest entries; "Delete" deletes the log at once.
Rectangle {
    id: card

    // The crash log's side; the card shows nothing to act on without it.
    property ProblemReports problems: null

    readonly property color amber: "#FFA726"

    Layout.fillWidth: true
    radius: 16
    color: Theme.surface

    // Anchors and positioners rather than layouts: the card is laid out at once whenever it is shown.
    implicitHeight: buttons.y + buttons.height + 10

    Rectangle {
        id: tile
        objectName: "problemIconTile"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.topMargin: 16
        width: 40
        height: 40
        radius: 12
        color: Qt.rgba(card.amber.r, card.amber.g, card.amber.b, 0.12)
        Icon {
            anchors.centerIn: parent
            width: 22
            height: 22
            name: "warning"
            color: card.amber
        }
    }

    Column {
        id: texts
        anchors.left: tile.right
        anchors.right: parent.right
        anchors.top: tile.top
        anchors.leftMargin: 14
        anchors.rightMargin: 20
        spacing: 4

        Label {
            objectName: "problemCount"
            width: parent.width
            text: card.problems ? card.problems.countText(card.problems.count) : ""
            color: Theme.text
            font.pixelSize: 15
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            objectName: "problemNote"
            width: parent.width
            text: qsTr("Technical details only — no personal data. Nothing is sent unless you send it.")
            color: Theme.secondaryText
            font.pixelSize: 12
            wrapMode: Text.Wrap
            lineHeight: 1.2
            horizontalAlignment: Text.AlignLeft
        }
    }

    // At the trailing end, under the texts.
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: Math.max(tile.y + tile.height, texts.y + texts.height) + 8
        spacing: 4

        CardTextButton {
            objectName: "deleteProblemsButton"
            text: qsTr("Delete")
            textColor: Theme.secondaryText
            onClicked: {
                if (card.problems)
                    card.problems.deleteLog()
            }
        }
        CardTextButton {
            objectName: "sendProblemsButton"
            text: qsTr("Send to us")
            textColor: Theme.accent
            onClicked: {
                if (card.problems)
                    card.problems.send()
            }
        }
    }

    component CardTextButton: Button {
        id: button
        property color textColor
        flat: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 12
        rightPadding: 12
        topPadding: 6
        bottomPadding: 6
        implicitHeight: 36
        Accessible.name: text
        contentItem: Text {
            text: button.text
            color: button.textColor
            font.pixelSize: 14
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 8
            color: button.pressed ? Theme.accentPressed : button.hovered ? Theme.track : "transparent"
            FocusRing {
                targetRadius: 8
                outset: 0
                visible: button.visualFocus
            }
        }
    }
}
