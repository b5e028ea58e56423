import QtQuick
import Orlisk.Ui

// One thought on the thoughts page: its text (selectable), its time, Copy and Delete. Delete (the key) on
// a card whose button has the focus deletes it as the button does.
FocusScope {
    id: card

    required property string thoughtText
    required property string timeLabel

    signal copyRequested()
    signal deleteRequested()

    // Puts the keyboard focus on the card's first button.
    function focusFirst() {
        copyButton.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: box.height
    Keys.onDeletePressed: event => {
        event.accepted = true
        card.deleteRequested()
    }

    Rectangle {
        id: box
        width: parent.width
        height: column.height + 28
        radius: 14
        color: Theme.surface
        border.width: card.activeFocus ? 1 : 0
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5)

        Column {
            id: column
            x: 16
            y: 14
            width: parent.width - 32
            spacing: 6

            TextEdit {
                objectName: "thoughtText"
                width: parent.width
                text: card.thoughtText
                readOnly: true
                selectByMouse: true
                activeFocusOnPress: false
                wrapMode: TextEdit.Wrap
                color: Theme.text
                selectionColor: Theme.accent
                selectedTextColor: Theme.textOnAccent
                font.pixelSize: 15
                textFormat: TextEdit.PlainText
            }

            Item {
                width: parent.width
                height: 36
                Text {
                    objectName: "thoughtTime"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.timeLabel
                    color: Theme.secondaryText
                    font.pixelSize: 12
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CardIconButton {
                        id: copyButton
                        objectName: "copyButton"
                        iconName: "copy"
                        toolTip: qsTr("Copy")
                        onClicked: card.copyRequested()
                    }
                    CardIconButton {
                        objectName: "deleteButton"
                        iconName: "delete"
                        toolTip: qsTr("Delete")
                        onClicked: card.deleteRequested()
                    }
                }
            }
        }
    }
}
