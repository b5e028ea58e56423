import QtQuick
import Orlisk.Ui

// One thought on the thoughts page: its text (selectable), its time, Copy and Delete. Delete (the key) on
// a card whose button has the focus deletes it as the button does. Tab out of the card (from Delete) and
// Backtab out of it (from Copy) are left to the page, as `focusLeaving`. A button's tooltip shows while the
// pointer is over it, or while it has the keyboard focus and the pointer is not over the other one.
FocusScope {
    id: card

    required property string thoughtText
    required property string timeLabel

    signal copyRequested()
    signal deleteRequested()
    signal focusLeaving(bool forward)

    // Whether one of the card's buttons has the focus from the keyboard.
    readonly property bool keyboardFocus: copyButton.visualFocus || deleteButton.visualFocus

    // Puts the keyboard focus on the card's first button, or its last.
    function focusFirst(reason) {
        copyButton.forceActiveFocus(reason)
    }
    function focusLast(reason) {
        deleteButton.forceActiveFocus(reason)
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
                        toolTipShown: hovered || (visualFocus && !deleteButton.hovered)
                        onClicked: card.copyRequested()
                        Keys.onBacktabPressed: card.focusLeaving(false)
                        Keys.onTabPressed: event => {
                            event.accepted = (event.modifiers & Qt.ShiftModifier) !== 0
                            if (event.accepted)
                                card.focusLeaving(false)
                        }
                    }
                    CardIconButton {
                        id: deleteButton
                        objectName: "deleteButton"
                        iconName: "delete"
                        toolTip: qsTr("Delete")
                        toolTipShown: hovered || (visualFocus && !copyButton.hovered)
                        onClicked: card.deleteRequested()
                        Keys.onTabPressed: event => {
                            event.accepted = (event.modifiers & Qt.ShiftModifier) === 0
                            if (event.accepted)
                                card.focusLeaving(true)
                        }
                    }
                }
            }
        }
    }
}
