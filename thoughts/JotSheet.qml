import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Thoughts
import Orlisk.Ui

// The jot sheet: a small modal sheet that rises from the bottom of the window, with a grab bar, the prompt,
// a rounded multi-line field and "Save". Save, or Enter in the field (Shift+Enter starts a new line), keeps
// the thought; once its write has reached the disk the sheet closes and says `saved`, and the page that
// opened it says "Saved. Back to work.". Escape, a click outside or anything else closes it without saving.
// It starts empty every time it opens, and one sheet saves once.
Popup {
    id: sheet

    required property ThoughtList thoughts

    // Set by a save; never cleared while open, since a saved sheet closes.
    property bool saving: false
    // The id of the thought this sheet kept, while its write is under way.
    property string pendingId
    readonly property bool canSave: !saving && field.text.trim().length > 0
    readonly property alias field: field

    // The sheet closed after its thought was written.
    signal saved()

    function save() {
        if (!canSave)
            return
        saving = true
        const text = field.text
        if (!thoughts.addThought(text)) {
            saving = false
            return
        }
        pendingId = thoughts.thoughts[0].id
    }

    Connections {
        target: sheet.thoughts
        function onThoughtSaved(id, ok) {
            if (id !== sheet.pendingId || !sheet.visible)
                return
            sheet.pendingId = ""
            sheet.close()
            // A failed write is told by the window; the thought stays in the list meanwhile.
            if (ok)
                sheet.saved()
        }
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // How far the sheet has risen, 0 (below the window) to 1 (standing on its lower edge). The opening
    // animates this rather than `y`, so `y` stays bound to the sheet's size: a growing field lifts the
    // sheet. The size it asks for, not `height`: a popup that does not fit is cut to the window, and a
    // sheet placed by its cut height would stay where it is while its content runs below the window.
    property real risen: 1
    width: Math.min(parent ? parent.width : 560, 560)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - implicitHeight * risen : 0
    padding: 20
    topPadding: 10
    bottomPadding: 24

    onAboutToShow: {
        saving = false
        pendingId = ""
        field.clear()
    }
    // The field has the focus from the moment the sheet shows, so that what is typed while it rises is kept.
    onVisibleChanged: if (visible) field.forceActiveFocus()

    enter: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "risen"; from: 0; to: 1; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        enabled: !Motion.reduced
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
    }

    background: Rectangle {
        objectName: "jotSheetBackground"
        color: Theme.surface
        radius: 20
        // Square bottom corners: the sheet stands on the window's lower edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    Column {
        width: sheet.availableWidth
        spacing: 14

        Rectangle {
            objectName: "grabBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40
            height: 4
            radius: 2
            color: Theme.secondaryText
            opacity: 0.5
        }

        Text {
            objectName: "jotPrompt"
            width: parent.width
            text: qsTr("What came to mind? Write it down and get back to work.")
            color: Theme.secondaryText
            font.pixelSize: Theme.bodySize
            wrapMode: Text.Wrap
        }

        ScrollView {
            width: parent.width
            height: Math.min(Math.max(field.implicitHeight, 96), 200)
            TextArea {
                id: field
                objectName: "jotField"
                // The default hints leave capitalisation on, a sentence at a time, on keyboards that offer it.
                wrapMode: TextEdit.Wrap
                color: Theme.text
                font.pixelSize: 15
                placeholderText: ""
                selectByMouse: true
                leftPadding: 14
                rightPadding: 14
                topPadding: 12
                bottomPadding: 12
                background: Rectangle {
                    radius: 12
                    color: Theme.track
                    border.width: field.activeFocus ? 2 : 0
                    border.color: Theme.accent
                }
                Accessible.name: qsTr("What came to mind? Write it down and get back to work.")
                // At most 2000 code units: a longer text (a paste) keeps its first 2000, never half a character.
                onTextChanged: {
                    if (length > sheet.thoughts.maxLength) {
                        const at = cursorPosition
                        text = sheet.thoughts.limitText(text)
                        cursorPosition = Math.min(at, length)
                    }
                }
                Keys.onReturnPressed: event => sheet.enterPressed(event)
                Keys.onEnterPressed: event => sheet.enterPressed(event)
                // Tab moves on to Save (Shift+Tab back), as in the other fields: a thought has no use for tabs.
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: saveButton
                KeyNavigation.backtab: saveButton
            }
        }

        AccentButton {
            id: saveButton
            objectName: "jotSaveButton"
            width: parent.width
            text: qsTr("Save")
            enabled: sheet.canSave
            onClicked: sheet.save()
        }
    }

    function enterPressed(event) {
        if (event.modifiers & Qt.ShiftModifier) {
            event.accepted = false
            return
        }
        event.accepted = true
        save()
    }
}
