pragma ComponentBehavior: Bound
import QtQml
import QtQuick
import QtQuick.Controls
import Orlisk.Thoughts
import Orlisk.Ui

// "Thoughts for later": every thought, newest first, as cards with Copy and Delete (Undo brings a deleted
// one back to its place), "Clear all" while there are thoughts, and a floating "Jot a thought". The back
// arrow (or Escape) leaves the page. Tab reaches every card's buttons; Delete deletes the focused card.
FocusScope {
    id: page

    required property ThoughtList thoughts

    signal backRequested()
    signal jotRequested()

    readonly property alias snackBar: snackBar
    readonly property alias clearAllDialog: clearAllDialog

    function showMessage(text, milliseconds, actionText, action) {
        snackBar.hide()
        snackBar.show(text, milliseconds, actionText, action)
    }

    function copyThought(item) {
        if (page.thoughts.copyText(item.text))
            showMessage(qsTr("Copied"), 1000)
    }

    // Deletes the thought at `index` of the list on screen; Undo puts it back there. The keyboard focus goes
    // to the card that takes its place (or the one before), so that it is not lost with the card.
    function deleteThought(index) {
        const items = page.thoughts.thoughts
        if (index < 0 || index >= items.length)
            return
        const item = items[index]
        const hadFocus = cards.itemAt(index) && cards.itemAt(index).activeFocus
        page.thoughts.removeThought(item.id)
        showMessage(qsTr("Deleted"), 4000, qsTr("Undo"), () => page.thoughts.restoreThought(item, index))
        if (hadFocus) {
            const next = Math.min(index, cards.count - 1)
            if (next >= 0)
                cards.itemAt(next).focusFirst()
            else
                jotFab.forceActiveFocus(Qt.TabFocusReason)
        }
    }

    Keys.onEscapePressed: event => {
        event.accepted = true
        page.backRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        // The page takes the pointer's hover, so that nothing of the pages under it shows a hover or a tooltip.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
        }
    }

    // The app bar: back arrow, title and, while there are thoughts, "Clear all".
    Item {
        id: appBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 56

        AbstractButton {
            id: backButton
            objectName: "backButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.StrongFocus
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            onClicked: page.backRequested()
            background: Rectangle {
                radius: width / 2
                color: backButton.pressed ? Theme.track : backButton.hovered ? Qt.rgba(Theme.track.r, Theme.track.g, Theme.track.b, 0.7) : "transparent"
                FocusRing {
                    targetRadius: backButton.width / 2
                    outset: 2
                    visible: backButton.visualFocus
                }
            }
            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "back"
                    color: Theme.text
                    // The arrow points to the start of the line: right in a right-to-left layout.
                    transform: Scale {
                        origin.x: 11
                        xScale: backButton.LayoutMirroring.enabled ? -1 : 1
                    }
                }
            }
        }

        Text {
            objectName: "thoughtsTitle"
            anchors.left: backButton.right
            anchors.leftMargin: 12
            anchors.right: clearAllButton.visible ? clearAllButton.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Thoughts for later")
            color: Theme.text
            font.pixelSize: Theme.titleSize
            font.weight: Theme.titleWeight
            elide: Text.ElideRight
        }

        PlainTextButton {
            id: clearAllButton
            objectName: "clearAllButton"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: page.thoughts.count > 0
            text: qsTr("Clear all")
            onClicked: clearAllDialog.open()
        }
    }

    Text {
        objectName: "emptyText"
        anchors.centerIn: parent
        width: Math.min(420, parent.width - 64)
        visible: page.thoughts.count === 0
        text: qsTr("Nothing here yet. What you jot during a session waits here until you are done.")
        color: Theme.secondaryText
        font.pixelSize: Theme.bodySize
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    Flickable {
        id: flick
        objectName: "thoughtsFlickable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: cardColumn.height + 96
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: page.thoughts.count > 0
        ScrollBar.vertical: ScrollBar {}

        // Keeps the card with the keyboard focus in view.
        function reveal(item) {
            const top = item.mapToItem(cardColumn, 0, 0).y
            if (top < contentY)
                contentY = Math.max(0, top - 8)
            else if (top + item.height > contentY + height - 80)
                contentY = Math.min(contentHeight - height, top + item.height - height + 80)
        }

        Column {
            id: cardColumn
            x: (parent.width - width) / 2
            y: 8
            width: Math.min(640, flick.width - 48)
            spacing: 10

            Repeater {
                id: cards
                model: page.thoughts.thoughts
                ThoughtCard {
                    required property var modelData
                    required property int index
                    objectName: "thoughtCard"
                    width: cardColumn.width
                    thoughtText: modelData.text
                    timeLabel: modelData.timeLabel
                    onCopyRequested: page.copyThought(modelData)
                    onDeleteRequested: page.deleteThought(index)
                    onActiveFocusChanged: if (activeFocus)
                                              flick.reveal(this)
                }
            }
        }
    }

    // The floating "Jot a thought", at the bottom of the page's trailing side.
    AbstractButton {
        id: jotFab
        objectName: "jotFab"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        implicitHeight: 52
        implicitWidth: contentItem.implicitWidth + 40
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        text: qsTr("Jot a thought")
        Accessible.role: Accessible.Button
        Accessible.name: text
        onClicked: page.jotRequested()
        z: 1
        background: Rectangle {
            radius: 16
            color: jotFab.pressed ? Qt.darker(Theme.accent, 1.15) : jotFab.hovered ? Qt.lighter(Theme.accent, 1.08) : Theme.accent
            FocusRing {
                targetRadius: 16
                visible: jotFab.visualFocus
            }
        }
        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            Row {
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    name: "edit"
                    color: Theme.textOnAccent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: jotFab.text
                    color: Theme.textOnAccent
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    ThoughtsSnackBar {
        id: snackBar
        objectName: "thoughtsSnackBar"
        anchors.bottom: jotFab.top
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        z: 2
    }

    ClearAllDialog {
        id: clearAllDialog
        objectName: "clearAllDialog"
        onConfirmed: if (page.visible)
                         page.thoughts.clearThoughts()
        onClosed: page.forceActiveFocus()
    }
}
