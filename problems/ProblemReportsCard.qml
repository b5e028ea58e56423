import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Problems
import Orlisk.Settings
import Orlisk.Ui

// The card of the crash log on the settings page: an amber icon tile, the number of problems recorded and a
// note that nothing leaves the computer unasked; under them "Delete" and "Send to us" at the trailing end.
// "Send to us" opens a mail to us with the newest entries; "Delete" deletes the log at once.
Rectangle {
    id: card

    required property ProblemReports problems
    property int lang

    readonly property color amber: "#FFA726"

    Layout.fillWidth: true
    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: Theme.surface

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Rectangle {
                objectName: "problemIconTile"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 40
                implicitHeight: 40
                radius: 12
                color: Qt.rgba(card.amber.r, card.amber.g, card.amber.b, 0.12)
                ProblemIcon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "warning"
                    color: card.amber
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Label {
                    objectName: "problemCount"
                    Layout.fillWidth: true
                    text: LocalizedText.problemCountText(card.lang, card.problems.count)
                    color: Theme.text
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
                Label {
                    objectName: "problemNote"
                    Layout.fillWidth: true
                    text: qsTr("Technical details only — no personal data. Nothing is sent unless you send it.")
                    color: Theme.secondaryText
                    font.pixelSize: 12
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 4

            CardTextButton {
                objectName: "deleteProblemsButton"
                text: qsTr("Delete")
                textColor: Theme.secondaryText
                onClicked: card.problems.deleteLog()
            }
            CardTextButton {
                objectName: "sendProblemsButton"
                text: qsTr("Send to us")
                textColor: Theme.accent
                onClicked: card.problems.send()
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
            border.width: button.visualFocus ? 2 : 0
            border.color: Theme.accent
        }
    }
}
