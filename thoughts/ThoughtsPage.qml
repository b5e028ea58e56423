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

    function copyThought(text) {
        if (page.thoughts.copyText(text))
            showMessage(qsTr("Copied"), 1000)
    }

    // Deletes the thought at `index` of the list on screen; Undo puts it back there. The keyboard focus goes
    // to the card that takes its place (or the one before), so that it is not lost with the card; it shows
    // its ring (and tooltip) only when the focus had come from the keyboard.
    function deleteThought(index) {
        if (index < 0 || index >= thoughtRows.rowCount())
            return
        const item = thoughtRows.get(index)
        const card = view.itemAtIndex(index) as ThoughtCard
        const hadFocus = card !== null && card.activeFocus
        const reason = hadFocus && card.keyboardFocus ? Qt.TabFocusReason : Qt.OtherFocusReason
        page.thoughts.removeThought(item.id)
        showMessage(qsTr("Deleted"), 4000, qsTr("Undo"), () => page.thoughts.restoreThought(item, index))
        if (hadFocus) {
            view.forceLayout()
            const next = Math.min(index, view.count - 1)
            const nextCard = next >= 0 ? cardAt(next) : null
            if (nextCard)
                nextCard.focusFirst(reason)
            else
                jotFab.forceActiveFocus(reason)
        }
    }

    // The card of row `index`; the view is moved to it when it is not built.
    function cardAt(index) {
        let card = view.itemAtIndex(index)
        if (!card) {
            view.positionViewAtIndex(index, ListView.Contain)
            card = view.itemAtIndex(index)
        }
        return card as ThoughtCard
    }

    // Tab out of the card of row `index` (-1: from "Clear all"; the number of rows: from the floating button)
    // goes to the next card, or to the floating button after the last; Backtab to the card before, or to
    // "Clear all" before the first. The view builds only the cards in sight, and not in the order of the
    // list, so the focus chain is not left to the order of its items.
    function focusNextCard(index, forward) {
        const next = index + (forward ? 1 : -1)
        const card = next >= 0 && next < view.count ? cardAt(next) : null
        if (card && forward)
            card.focusFirst(Qt.TabFocusReason)
        else if (card)
            card.focusLast(Qt.BacktabFocusReason)
        else if (forward)
            jotFab.forceActiveFocus(Qt.TabFocusReason)
        else
            clearAllButton.forceActiveFocus(Qt.BacktabFocusReason)
    }
    // Whether a key event is Tab (true), Shift+Tab or Backtab (false).
    function isForwardTab(event) {
        return event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier)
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
            onClicked: clearAllDialog.openFrom(visualFocus)
            Keys.onTabPressed: event => {
                event.accepted = page.isForwardTab(event) && view.count > 0
                if (event.accepted)
                    page.focusNextCard(-1, true)
            }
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

    ThoughtModel {
        id: thoughtRows
        list: page.thoughts
    }

    // Only the cards in sight (and a little around) are built; a change inserts or removes just its cards.
    ListView {
        id: view
        objectName: "thoughtsFlickable"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        model: thoughtRows
        spacing: 10
        boundsBehavior: Flickable.StopAtBounds
        // The keys belong to the cards' buttons.
        keyNavigationEnabled: false
        clip: true
        visible: page.thoughts.count > 0
        ScrollBar.vertical: ScrollBar {}
        topMargin: 8
        // Room for the floating button below the last card.
        bottomMargin: 88

        readonly property real cardWidth: Math.min(640, width - 48)

        // Keeps the card with the keyboard focus in view.
        function reveal(item) {
            const first = originY - topMargin
            const last = originY + contentHeight + bottomMargin - height
            const top = item.y
            if (top - 8 < contentY)
                contentY = Math.max(first, top - 8)
            else if (top + item.height > contentY + height - 80)
                contentY = Math.max(first, Math.min(last, top + item.height - height + 80))
        }

        delegate: ThoughtCard {
            id: card
            required property int index
            objectName: "thoughtCard"
            x: (view.width - width) / 2
            width: view.cardWidth
            onCopyRequested: page.copyThought(thoughtText)
            onDeleteRequested: page.deleteThought(index)
            onFocusLeaving: forward => page.focusNextCard(index, forward)
            onActiveFocusChanged: if (activeFocus) {
                                      // The current card stays built while it scrolls out of sight.
                                      view.currentIndex = index
                                      view.reveal(card)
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
        Keys.onBacktabPressed: event => {
            event.accepted = view.count > 0
            if (event.accepted)
                page.focusNextCard(view.count, false)
        }
        Keys.onTabPressed: event => {
            event.accepted = !page.isForwardTab(event) && view.count > 0
            if (event.accepted)
                page.focusNextCard(view.count, false)
        }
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
        rightToLeft: page.LayoutMirroring.enabled
        onConfirmed: if (page.visible)
                         page.thoughts.clearThoughts()
        onClosed: page.forceActiveFocus()
    }
}
