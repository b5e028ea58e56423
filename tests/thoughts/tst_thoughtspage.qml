import QtQuick
import QtQuick.Controls
import QtTest
import Orlisk.Thoughts
import Orlisk.TestSupport

// "Thoughts for later" on a real thought list and store.
Item {
    id: root
    width: 800
    height: 700

    Component { id: fixtureComponent; ThoughtsFixture {} }
    Component { id: pageComponent; ThoughtsPage { width: root.width; height: root.height } }

    TestCase {
        id: testCase
        name: "ThoughtsPage"
        when: windowShown

        property ThoughtsFixture fixture
        property ThoughtsPage page

        function makePage(texts, stored) {
            fixture = createTemporaryObject(fixtureComponent, testCase, stored ? { storedThoughts: stored } : {})
            for (const text of texts || [])
                verify(fixture.thoughts.addThought(text))
            page = pageComponent.createObject(root, { thoughts: fixture.thoughts })
            page.forceActiveFocus()
            waitForRendering(page)
        }

        // The page goes before the list it shows, as in the program.
        function cleanup() {
            if (page) {
                page.destroy()
                wait(0)
            }
        }

        // Undo, once the snack bar has risen.
        function pressUndo() {
            const action = child("snackBarAction")
            tryVerify(() => action.visible && action.opacity === 1 && page.snackBar.shown)
            wait(250)
            mouseClick(action)
        }

        function child(name) {
            const found = findChild(page, name)
            verify(found, "no item named " + name)
            return found
        }
        // The cards built, top to bottom.
        function cards() {
            const found = []
            const collect = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const inner = item.children[i]
                    if (inner.objectName === "thoughtCard" && inner.visible)
                        found.push(inner)
                    else if (inner.objectName !== "thoughtCard")
                        collect(inner)
                }
            }
            const view = child("thoughtsFlickable")
            collect(view.contentItem)
            return found.map(card => ({ card: card, y: card.mapToItem(view.contentItem, 0, 0).y }))
                        .sort((a, b) => a.y - b.y).map(place => place.card)
        }
        function cardTexts() {
            return cards().map(card => card.thoughtText)
        }
        // Where a card shows, from the top of the list's view.
        function placeOf(card) {
            return card.mapToItem(child("thoughtsFlickable"), 0, 0).y
        }
        // What has the keyboard focus: "<card text>:<button>", or the name of an item outside the cards.
        function focused() {
            const item = page.Window.activeFocusItem
            let card = item
            while (card && card.objectName !== "thoughtCard")
                card = card.parent
            return card ? card.thoughtText.split("\n")[0] + ":" + item.objectName : item ? item.objectName : ""
        }
        // Whether the tooltip of a button shows.
        function toolTipShown(button) {
            for (let i = 0; i < button.children.length; ++i) {
                const host = button.children[i]
                if (host.target === button)
                    return host.item !== null && host.item.visible
            }
            return false
        }
        // `count` stored thoughts, newest first ("thought 0"); every third of two lines.
        function storedThoughts(count) {
            const items = []
            for (let i = 0; i < count; ++i)
                items.push({ id: "1772622000000000-" + i, text: "thought " + i + (i % 3 === 0 ? "\nsecond line" : ""),
                             at: "2026-03-04T11:00:00.000" })
            return JSON.stringify(items)
        }

        function test_emptyPage() {
            makePage([])
            verify(child("emptyText").visible)
            verify(!child("clearAllButton").visible)
            compare(cards().length, 0)
        }

        // An unreadable stored value starts an empty page.
        function test_unreadableValueStartsEmpty() {
            makePage([], "{ not an array")
            verify(child("emptyText").visible)
            compare(fixture.thoughts.count, 0)
        }

        function test_newestFirstWithTimeLabels() {
            const yesterday = JSON.stringify([{ id: "1772569500000000-0", text: "from yesterday",
                                                at: "2026-03-03T21:05:00.000" }])
            makePage([], yesterday)
            fixture.thoughts.addThought("from today")
            tryVerify(() => cardTexts().join("|") === "from today|from yesterday")
            const labels = cards().map(card => findChild(card, "thoughtTime").text)
            compare(labels, ["12:00", "3/3  21:05"])
            verify(!child("emptyText").visible)
            verify(child("clearAllButton").visible)
            // The next day, a change shows today's thought with its date.
            fixture.advanceSeconds(24 * 3600)
            fixture.thoughts.addThought("the next day")
            tryVerify(() => cards().length === 3)
            compare(cards().map(card => findChild(card, "thoughtTime").text), ["12:00", "4/3  12:00", "3/3  21:05"])
        }

        // Deleting the second of three and pressing Undo puts it back between the others.
        function test_deleteAndUndo() {
            makePage(["a", "b", "c"])
            compare(cardTexts(), ["c", "b", "a"])
            mouseClick(findChild(cards()[1], "deleteButton"))
            tryVerify(() => cards().length === 2)
            compare(cardTexts(), ["c", "a"])
            compare(page.snackBar.text, "Deleted")
            compare(page.snackBar.actionText, "Undo")
            pressUndo()
            tryVerify(() => cards().length === 3)
            compare(cardTexts(), ["c", "b", "a"])
            fixture.settle()
            compare(JSON.parse(fixture.storedOnDisk()).map(t => t.text), ["c", "b", "a"])
        }

        // Deleting the last one shows the empty text; Undo brings the card back.
        function test_deleteTheLastAndUndo() {
            makePage(["only"])
            mouseClick(findChild(cards()[0], "deleteButton"))
            tryVerify(() => child("emptyText").visible)
            verify(!child("clearAllButton").visible)
            pressUndo()
            tryCompare(fixture.thoughts, "count", 1)
            verify(!child("emptyText").visible)
            tryVerify(() => cards().length === 1)
            compare(cardTexts(), ["only"])
        }

        function test_copy() {
            makePage(["to copy", "other"])
            mouseClick(findChild(cards()[1], "copyButton"))
            compare(fixture.copied, ["to copy"])
            compare(page.snackBar.text, "Copied")
            compare(page.snackBar.actionText, "")
        }

        // Cancel keeps every thought; Clear all empties the list and hides its button.
        function test_clearAll() {
            makePage(["a", "b"])
            mouseClick(child("clearAllButton"))
            tryVerify(() => page.clearAllDialog.opened)
            mouseClick(findChild(page.clearAllDialog.contentItem, "clearAllCancel"))
            tryVerify(() => !page.clearAllDialog.visible)
            compare(fixture.thoughts.count, 2)
            mouseClick(child("clearAllButton"))
            tryVerify(() => page.clearAllDialog.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !page.clearAllDialog.visible)
            compare(fixture.thoughts.count, 2)
            mouseClick(child("clearAllButton"))
            tryVerify(() => page.clearAllDialog.opened)
            mouseClick(findChild(page.clearAllDialog.contentItem, "clearAllConfirm"))
            tryCompare(fixture.thoughts, "count", 0)
            verify(!child("clearAllButton").visible)
            verify(child("emptyText").visible)
            fixture.settle()
            compare(fixture.storedOnDisk(), "[]")
        }

        // Tab reaches every card's Copy and Delete, in order; Delete on a focused card deletes it with Undo,
        // and the focus stays on the list.
        function test_keyboard() {
            makePage(["a", "b", "c"])
            const reached = []
            child("backButton").forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                const item = page.Window.activeFocusItem
                if (!item)
                    break
                let card = item
                while (card && card.objectName !== "thoughtCard")
                    card = card.parent
                if (card)
                    reached.push(card.thoughtText + ":" + item.objectName)
            }
            for (const text of ["c", "b", "a"]) {
                verify(reached.indexOf(text + ":copyButton") >= 0, "Tab reaches the copy button of " + text)
                verify(reached.indexOf(text + ":deleteButton") >= 0, "Tab reaches the delete button of " + text)
            }
            verify(reached.indexOf("c:copyButton") < reached.indexOf("c:deleteButton"))
            verify(reached.indexOf("c:deleteButton") < reached.indexOf("b:copyButton"))

            findChild(cards()[1], "copyButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Delete)
            tryVerify(() => cards().length === 2)
            compare(cardTexts(), ["c", "a"])
            compare(page.snackBar.text, "Deleted")
            verify(cards()[1].activeFocus, "the focus goes to the card that took its place")
            pressUndo()
            tryVerify(() => cards().length === 3)
            compare(cardTexts(), ["c", "b", "a"])
        }

        // A delete far down the list and its Undo keep the list where it is: the cards below move up into the
        // deleted one's place and back down, the cards around are the ones built before.
        function test_deleteFarDownKeepsThePlace() {
            makePage([], storedThoughts(200))
            const view = child("thoughtsFlickable")
            view.contentY = 4000
            waitForRendering(view)
            const inSight = cards().filter(card => placeOf(card) >= 0 && placeOf(card) + card.height <= view.height - 100)
            verify(inSight.length >= 3, "cards in sight: " + inSight.length)
            const above = inSight[0]
            const deleted = inSight[1]
            const below = inSight[2]
            const places = [placeOf(above), placeOf(deleted), placeOf(below)]
            const text = deleted.thoughtText
            const contentY = view.contentY

            mouseClick(findChild(deleted, "deleteButton"))
            tryVerify(() => cardTexts().indexOf(text) < 0)
            verify(cards().indexOf(above) >= 0 && cards().indexOf(below) >= 0, "the cards around are not built again")
            compare(view.contentY, contentY)
            compare(placeOf(above), places[0])
            compare(placeOf(below), places[1])

            pressUndo()
            tryVerify(() => cardTexts().indexOf(text) >= 0)
            const back = cards().find(card => card.thoughtText === text)
            verify(cards().indexOf(above) >= 0 && cards().indexOf(below) >= 0, "the cards around are not built again")
            compare(view.contentY, contentY)
            compare([placeOf(above), placeOf(back), placeOf(below)], places)
            compare(cards().indexOf(back), cards().indexOf(above) + 1)
            fixture.settle()
            const stored = JSON.parse(fixture.storedOnDisk()).map(t => t.text)
            compare(stored.length, 200)
            compare(stored[stored.indexOf(text) - 1], above.thoughtText)
            compare(stored[stored.indexOf(text) + 1], below.thoughtText)
        }

        // With two thousand thoughts only the cards in sight are built, and Tab and Backtab still go card by
        // card, into cards not built yet and back up through cards built out of order.
        function test_manyThoughts() {
            makePage([], storedThoughts(2000))
            verify(cards().length > 0 && cards().length < 40, cards().length + " cards built")
            const view = child("thoughtsFlickable")

            child("jotFab").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Backtab)
            compare(focused(), "thought 1999:deleteButton")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focused(), "thought 1999:copyButton")
            keyClick(Qt.Key_Backtab)
            compare(focused(), "thought 1998:deleteButton")
            keyClick(Qt.Key_Tab)
            keyClick(Qt.Key_Tab)
            compare(focused(), "thought 1999:deleteButton")
            keyClick(Qt.Key_Tab)
            compare(focused(), "jotFab")

            child("clearAllButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(focused(), "thought 0:copyButton")
            verify(view.atYBeginning)
            compare(placeOf(cards()[0]), 8)
            // Down thirty cards, then back up: the cards built on the way up come after the others among the
            // view's items.
            for (let i = 0; i < 60; ++i)
                keyClick(Qt.Key_Tab)
            compare(focused(), "thought 30:copyButton")
            for (let i = 29; i >= 0; --i) {
                keyClick(Qt.Key_Backtab)
                compare(focused(), "thought " + i + ":deleteButton")
                keyClick(Qt.Key_Backtab)
                compare(focused(), "thought " + i + ":copyButton")
                const focusedCard = cards().find(c => c.thoughtText.split("\n")[0] === "thought " + i)
                verify(placeOf(focusedCard) >= 0 && placeOf(focusedCard) + focusedCard.height <= view.height,
                       "the focused card is in sight")
            }
            keyClick(Qt.Key_Backtab)
            compare(focused(), "clearAllButton")
        }

        // After a delete with the pointer the card that takes its place has the focus without its ring: no
        // tooltip but the one under the pointer, and none once the pointer leaves. A button's tooltip from
        // the keyboard gives way to the other button's under the pointer.
        function test_toolTips() {
            makePage(["a", "b", "c"])
            mouseClick(findChild(cards()[0], "deleteButton"))
            tryVerify(() => cards().length === 2)
            const card = cards()[0]
            const copy = findChild(card, "copyButton")
            const remove = findChild(card, "deleteButton")
            verify(card.activeFocus)
            verify(!copy.visualFocus)
            mouseMove(remove)
            tryVerify(() => toolTipShown(remove))
            verify(!toolTipShown(copy))
            mouseMove(page, 20, page.height / 2)
            tryVerify(() => !toolTipShown(remove))
            verify(!toolTipShown(copy))

            keyClick(Qt.Key_Tab)
            compare(focused(), "b:deleteButton")
            tryVerify(() => toolTipShown(remove))
            keyClick(Qt.Key_Backtab)
            tryVerify(() => toolTipShown(copy))
            tryVerify(() => !toolTipShown(remove))
            mouseMove(remove)
            tryVerify(() => toolTipShown(remove))
            tryVerify(() => !toolTipShown(copy))
            mouseMove(page, 20, page.height / 2)
            tryVerify(() => !toolTipShown(remove))
            tryVerify(() => toolTipShown(copy))
        }

        // The clear-all dialog follows the writing direction (its own buttons' order and its text), and Cancel
        // shows its focus ring when the dialog was opened from the keyboard.
        function test_clearAllDialog_data() {
            return [
                { tag: "pointer, left to right", rightToLeft: false, byKeyboard: false },
                { tag: "keyboard, right to left", rightToLeft: true, byKeyboard: true },
                { tag: "pointer, right to left", rightToLeft: true, byKeyboard: false },
            ]
        }
        function test_clearAllDialog(data) {
            makePage(["a"])
            page.LayoutMirroring.enabled = data.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            const button = child("clearAllButton")
            if (data.byKeyboard) {
                button.forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Space)
            } else {
                mouseClick(button)
            }
            tryVerify(() => page.clearAllDialog.opened)
            const content = page.clearAllDialog.contentItem
            const cancel = findChild(content, "clearAllCancel")
            const confirm = findChild(content, "clearAllConfirm")
            verify(cancel.activeFocus)
            compare(cancel.visualFocus, data.byKeyboard)
            const cancelX = cancel.mapToItem(content, 0, 0).x
            const confirmX = confirm.mapToItem(content, 0, 0).x
            compare(confirmX < cancelX, data.rightToLeft, "Clear all comes after Cancel in the writing direction")
            // At the end of the line: the right edge, the left one in right-to-left.
            const gap = data.rightToLeft ? confirmX : content.width - confirmX - confirm.width
            verify(Math.abs(gap) < 1, "Clear all stands at the end of the line, " + gap + " away")
            compare(findChild(content, "clearAllQuestion").effectiveHorizontalAlignment,
                    data.rightToLeft ? Text.AlignRight : Text.AlignLeft)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !page.clearAllDialog.visible)
            compare(fixture.thoughts.count, 1)
        }

        function test_backAndJot() {
            makePage([])
            const back = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "backRequested" })
            const jot = createTemporaryObject(spyComponent, testCase, { target: page, signalName: "jotRequested" })
            mouseClick(child("backButton"))
            compare(back.count, 1)
            page.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            compare(back.count, 2)
            mouseClick(child("jotFab"))
            compare(jot.count, 1)
        }
        Component { id: spyComponent; SignalSpy {} }
    }
}
