pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orlisk.Ui

// The "Keyboard shortcuts" list, opened with "?": each key beside what it does. Esc, Close or a click beside
// it closes it.
Popup {
    id: dialog

    // The interface's writing direction: the dialog lives in the window's overlay, outside the frame.
    property bool rightToLeft: false

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    dim: true
    focus: true
    // Opens and closes at once when motion is reduced.
    enter.enabled: !Motion.reduced
    exit.enabled: !Motion.reduced
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(460, (parent ? parent.width : 480) - 32)
    height: Math.min(implicitHeight, (parent ? parent.height : 600) - 32)
    padding: 24

    // Close takes the focus with its ring: the list opens from the keyboard ("?").
    // Taken off first: a button that kept its focus from the last opening would not hear the new reason.
    onOpened: {
        closeButton.focus = false
        closeButton.forceActiveFocus(Qt.TabFocusReason)
    }

    readonly property var rows: [
        { keys: qsTr("Space"), action: qsTr("Start or pause the timer") },
        { keys: "S", action: qsTr("Skip to the next phase") },
        { keys: "R", action: qsTr("Reset the phase") },
        { keys: "F", action: qsTr("Finish the open session") },
        { keys: "J", action: qsTr("Jot a thought") },
        { keys: "1", action: qsTr("Pomodoro") },
        { keys: "2", action: qsTr("Open session") },
        { keys: qsTr("Enter"), action: qsTr("Start the next phase when one has ended; press the focused button") },
        { keys: qsTr("Esc"), action: qsTr("Dismiss the ended phase; close a dialog") },
        { keys: "Ctrl+1", action: qsTr("Timer") },
        { keys: "Ctrl+2", action: qsTr("Stats") },
        { keys: "Ctrl+3", action: qsTr("Settings") },
        { keys: "Tab", action: qsTr("Move to the next control") },
        { keys: qsTr("Del"), action: qsTr("Delete the thought whose button has the focus, in Thoughts for later") },
        { keys: "?", action: qsTr("This list") },
    ]

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        radius: 20
        color: Theme.surface
    }

    // The one item in the dialog, whose implicit size the dialog takes: the list, which scrolls when the window
    // is too low for it, and Close below it, always in view.
    ColumnLayout {
        anchors.fill: parent
        LayoutMirroring.enabled: dialog.rightToLeft
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        spacing: 12

        Flickable {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: content.implicitHeight
            contentHeight: content.implicitHeight
            contentWidth: width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Always shown while the list is cut, so that its last rows are seen to be there.
            ScrollBar.vertical: ScrollBar {
                objectName: "shortcutsScrollBar"
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
            function scrollBy(dy: real) {
                contentY = Math.max(0, Math.min(contentHeight - height, contentY + dy))
            }

            ColumnLayout {
                id: content
                width: parent.width
                spacing: 12

                Text {
                    id: title
                    objectName: "shortcutsTitle"
                    Layout.fillWidth: true
                    text: qsTr("Keyboard shortcuts")
                    color: Theme.text
                    font.pixelSize: 20
                    font.weight: Font.Medium
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    Layout.fillWidth: true
                    text: qsTr("The timer's keys work on the timer page, except while you type in a text field.")
                    color: Theme.secondaryText
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                }

                // One line per key: the key cap, then what it does. Plain rows rather than a grid layout, whose
                // repeated items must not be rebuilt (the texts change with the language) while it arranges them.
                Column {
                    Layout.fillWidth: true
                    spacing: 8

                    Repeater {
                        model: dialog.rows
                        delegate: Item {
                            id: line
                            required property var modelData
                            width: parent.width
                            height: Math.max(cap.height, action.implicitHeight)

                            Rectangle {
                                id: cap
                                anchors.left: parent.left
                                width: Math.max(28, keyText.implicitWidth + 16)
                                height: keyText.implicitHeight + 8
                                radius: 6
                                color: Theme.track
                                Text {
                                    id: keyText
                                    anchors.centerIn: parent
                                    text: line.modelData.keys
                                    color: Theme.text
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                }
                            }
                            Text {
                                id: action
                                anchors.left: parent.left
                                anchors.leftMargin: 80
                                anchors.right: parent.right
                                anchors.verticalCenter: cap.verticalCenter
                                text: line.modelData.action
                                color: Theme.text
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                                horizontalAlignment: Text.AlignLeft
                                Accessible.role: Accessible.StaticText
                                Accessible.name: line.modelData.keys + ": " + line.modelData.action
                            }
                        }
                    }
                }
            }
        }

        AbstractButton {
            id: closeButton
            objectName: "shortcutsClose"
            Layout.alignment: Qt.AlignRight
            implicitWidth: Math.max(96, implicitContentWidth + 40)
            implicitHeight: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            text: qsTr("Close")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: dialog.close()
            Keys.onReturnPressed: dialog.close()
            Keys.onEnterPressed: dialog.close()
            // The list scrolls from the keyboard while Close has the focus.
            Keys.onUpPressed: list.scrollBy(-40)
            Keys.onDownPressed: list.scrollBy(40)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    list.scrollBy((event.key === Qt.Key_PageDown ? 1 : -1) * (list.height - 40))
                    event.accepted = true
                }
            }

            background: Rectangle {
                radius: height / 2
                color: closeButton.pressed ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18)
                                           : closeButton.hovered ? Theme.accentPressed : "transparent"
                FocusRing {
                    targetRadius: parent.height / 2
                    outset: 3
                    visible: closeButton.visualFocus
                }
            }
            contentItem: Text {
                text: closeButton.text
                color: Theme.accent
                font.pixelSize: 15
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
