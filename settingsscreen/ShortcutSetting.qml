import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// A global shortcut: its title, what became of it, and a button that shows the combination. Pressing the
// button waits for a new combination: pressed with Ctrl, Alt or the system key it becomes the shortcut,
// Backspace or Delete turns the shortcut off, Escape leaves it as it was.
Item {
    id: row

    property string title
    // The stored combination (portable text; empty: off).
    property string combination
    // GlobalShortcuts.Status: 0 off, 1 active, 2 in use, 3 unsupported key, 4 unavailable.
    property int status
    // GlobalShortcuts.support: 0 available, 1 Wayland, 2 none.
    property int support
    // The shortcuts' holder (GlobalShortcuts), for the texts of combinations and to let go while recording.
    property QtObject shortcuts
    readonly property bool recording: button.activeFocus && button.checked
    readonly property alias button: button

    signal chosen(string combination)

    Layout.fillWidth: true
    implicitHeight: line.implicitHeight + 28

    onRecordingChanged: if (shortcuts) shortcuts.recording = recording // qmllint disable

    RowLayout {
        id: line
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: row.title
                color: Theme.text
                font.pixelSize: 15
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                objectName: "shortcutStatus"
                Layout.fillWidth: true
                visible: text !== ""
                text: row.support === 1 ? qsTr("Your desktop doesn't let programs take keys while another program has the focus.")
                      : row.support !== 0 ? qsTr("Not available on this system.")
                      : row.recording ? qsTr("Press the new combination with Ctrl or Alt. Backspace turns it off, Escape keeps it.")
                      : row.status === 2 ? qsTr("In use by another program")
                      : row.status === 3 ? qsTr("This key cannot be a shortcut.")
                      : row.status === 4 ? qsTr("The system refused this shortcut.")
                      : ""
                color: row.status === 2 && !row.recording ? Theme.error : Theme.secondaryText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        AbstractButton {
            id: button
            objectName: "shortcutButton"
            enabled: row.support === 0
            checkable: true
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            implicitWidth: Math.max(96, implicitContentWidth + 28)
            implicitHeight: 34
            background: Rectangle {
                radius: 10
                color: button.checked ? Theme.accentPressed : button.hovered ? Theme.track : "transparent"
                border.width: 1
                border.color: button.checked ? Theme.accent : Theme.track
                opacity: button.enabled ? 1 : 0.5
                FocusRing {
                    targetRadius: 10
                    visible: button.visualFocus && !button.checked
                }
            }
            contentItem: Text {
                text: button.text
                color: button.checked ? Theme.accent : Theme.text
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            // The key names are translated too: reading the language ties the binding to a switch. The
            // combination reads from left to right in every language ("Ctrl+Alt+" first), isolated as such.
            text: row.recording ? qsTr("Press keys…")
                  : row.combination === "" ? qsTr("Off")
                  : "\u2066" + (row.shortcuts ? (Qt.uiLanguage, row.shortcuts.displayText(row.combination)) // qmllint disable
                                            : row.combination) + "\u2069"
            Accessible.name: row.title + ", " + text
            onCheckedChanged: if (checked) forceActiveFocus()
            onActiveFocusChanged: if (!activeFocus) checked = false
            Keys.onPressed: (event) => {
                if (!checked)
                    return
                event.accepted = true
                const plain = (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier | Qt.ShiftModifier)) === 0
                if (plain && event.key === Qt.Key_Escape) {
                    checked = false
                    return
                }
                if (plain && (event.key === Qt.Key_Backspace || event.key === Qt.Key_Delete)) {
                    checked = false
                    row.chosen("")
                    return
                }
                const text = row.shortcuts ? row.shortcuts.combinationText(event.key, event.modifiers) : "" // qmllint disable
                if (text !== "") {
                    checked = false
                    row.chosen(text)
                }
            }
        }
    }
}
