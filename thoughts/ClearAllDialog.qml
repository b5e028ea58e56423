import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// "Delete every thought in this list?" with Cancel and Clear all. `confirmed` only for Clear all.
Popup {
    id: dialog

    signal confirmed()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    padding: 24
    onOpened: cancelButton.forceActiveFocus()

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }
    background: Rectangle {
        color: Theme.surface
        radius: 16
    }

    Column {
        width: dialog.availableWidth
        spacing: 20
        Text {
            objectName: "clearAllQuestion"
            width: parent.width
            text: qsTr("Delete every thought in this list?")
            color: Theme.text
            font.pixelSize: 16
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            PlainTextButton {
                id: cancelButton
                objectName: "clearAllCancel"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            PlainTextButton {
                objectName: "clearAllConfirm"
                text: qsTr("Clear all")
                color: Theme.error
                onClicked: {
                    dialog.close()
                    dialog.confirmed()
                }
            }
        }
    }
}
