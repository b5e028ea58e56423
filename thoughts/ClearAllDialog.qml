import QtQuick
import QtQuick.Controls
import Orlisk.Ui

// "Delete every thought in this list?" with Cancel and Clear all. `confirmed` only for Clear all.
Popup {
    id: dialog

    // The interface's writing direction: the dialog lives in the window's overlay, outside the frame.
    property bool rightToLeft: false

    signal confirmed()

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 400)
    padding: 24

    // Opened from the keyboard, Cancel shows its focus ring as it takes the focus.
    property bool openedByKeyboard: false
    function openFrom(byKeyboard: bool) {
        openedByKeyboard = byKeyboard
        open()
    }
    // Taken off first: a button that kept its focus from the last opening would not hear the new reason.
    onOpened: {
        cancelButton.focus = false
        cancelButton.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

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
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        Text {
            objectName: "clearAllQuestion"
            width: parent.width
            text: qsTr("Delete every thought in this list?")
            color: Theme.text
            font.pixelSize: 16
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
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
