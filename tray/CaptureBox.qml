import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Window
import Orlisk.Ui
import Orlisk.Tray

// The capture box of the global Jot shortcut: a small window above every other with the jot sheet's field.
// Enter saves with the thought list's rules and closes it, Shift+Enter starts a new line, Escape closes it
// without saving; closing it hands the focus back to the program that had it.
Window {
    id: box

    required property Tray tray
    property bool rightToLeft: false
    readonly property alias field: field

    // Shows the box empty, over the screen under the pointer, with the focus in its field.
    function open() {
        if (!visible)
            previousFocus = box.tray.focusedWindow()
        field.text = ""
        saving = false
        x = Screen.virtualX + (Screen.width - width) / 2
        y = Screen.virtualY + Screen.height / 4
        show()
        raise()
        requestActivate()
        field.forceActiveFocus()
    }
    function save() {
        if (saving || field.text.trim() === "")
            return
        saving = true
        if (tray.saveThought(field.text)) {
            close()
        } else {
            saving = false
            failed = true
        }
    }
    property bool saving: false
    // The window that had the focus before the box opened, to give it back.
    property var previousFocus
    property bool failed: false

    objectName: "captureBox"
    title: qsTr("Jot a thought")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 440
    height: column.implicitHeight + 32
    color: "transparent"
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.accent
    onVisibleChanged: {
        if (!visible) {
            failed = false
            box.tray.returnFocus(box.previousFocus)
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.surface
        border.color: Theme.track
        border.width: 1
        LayoutMirroring.enabled: box.rightToLeft
        LayoutMirroring.childrenInherit: true

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 10

            Text {
                width: parent.width
                text: box.failed ? qsTr("This thought could not be kept. Try again from the window.")
                                 : qsTr("What came to mind? Write it down and get back to work.")
                color: box.failed ? Theme.error : Theme.secondaryText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            TextArea {
                id: field
                objectName: "captureField"
                width: parent.width
                wrapMode: TextEdit.Wrap
                color: Theme.text
                font.pixelSize: 15
                horizontalAlignment: TextEdit.AlignLeft
                Accessible.name: qsTr("Jot a thought")
                background: Rectangle {
                    radius: 10
                    color: Theme.background
                }
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Escape) {
                        event.accepted = true
                        box.close()
                    } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                               && !(event.modifiers & Qt.ShiftModifier)) {
                        event.accepted = true
                        box.save()
                    }
                }
                // The thought list's limit, never cutting a character written with two code units in half.
                onLengthChanged: {
                    if (length > 2000) {
                        const cut = (text.charCodeAt(1999) & 0xFC00) === 0xD800 ? 1999 : 2000
                        remove(cut, length)
                    }
                }
            }
        }
    }
}
