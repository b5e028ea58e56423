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
        function cards() {
            const found = []
            const column = findChild(page, "thoughtsFlickable").contentItem.children[0]
            for (let i = 0; i < column.children.length; ++i) {
                const card = column.children[i]
                if (card.objectName === "thoughtCard")
                    found.push(card)
            }
            return found
        }
        function cardTexts() {
            return cards().map(card => card.thoughtText)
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
            tryCompare(testCase, "cardTextsJoined", "from today|from yesterday")
            const labels = cards().map(card => findChild(card, "thoughtTime").text)
            compare(labels, ["12:00", "3/3  21:05"])
            verify(!child("emptyText").visible)
            verify(child("clearAllButton").visible)
        }
        readonly property string cardTextsJoined: page ? page.thoughts.thoughts.map(t => t.text).join("|") : ""

        // Deleting the second of three and pressing Undo puts it back between the others.
        function test_deleteAndUndo() {
            makePage(["a", "b", "c"])
            compare(cardTexts(), ["c", "b", "a"])
            mouseClick(findChild(cards()[1], "deleteButton"))
            tryCompare(cards(), "length", 2)
            compare(cardTexts(), ["c", "a"])
            compare(page.snackBar.text, "Deleted")
            compare(page.snackBar.actionText, "Undo")
            pressUndo()
            tryCompare(cards(), "length", 3)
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
            tryCompare(cards(), "length", 2)
            compare(cardTexts(), ["c", "a"])
            compare(page.snackBar.text, "Deleted")
            verify(cards()[1].activeFocus, "the focus goes to the card that took its place")
            pressUndo()
            tryCompare(cards(), "length", 3)
            compare(cardTexts(), ["c", "b", "a"])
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
