import QtQuick
import QtQuick.Controls
import QtTest
import Orlisk.Thoughts
import Orlisk.TestSupport

// The jot sheet on a real thought list and store.
Item {
    id: root
    width: 800
    height: 600

    Component { id: fixtureComponent; ThoughtsFixture {} }
    Component { id: sheetComponent; JotSheet {} }

    TestCase {
        id: testCase
        name: "JotSheet"
        when: windowShown

        property ThoughtsFixture fixture
        property JotSheet sheet
        property SignalSpy savedSpy: SignalSpy { signalName: "saved" }

        function init() {
            fixture = createTemporaryObject(fixtureComponent, testCase)
            sheet = createTemporaryObject(sheetComponent, root, { thoughts: fixture.thoughts })
            savedSpy.clear()
            savedSpy.target = sheet
            sheet.open()
            tryVerify(() => sheet.opened)
            tryVerify(() => sheet.field.activeFocus, 1000, "the field takes the focus")
        }

        function saveButton() {
            return findChild(sheet.contentItem, "jotSaveButton")
        }

        function test_saveOnlyForTextThatIsNotBlank_data() {
            return [
                { tag: "empty", typed: "", enabled: false },
                { tag: "blanks", typed: "   ", enabled: false },
                { tag: "tabs and new lines", typed: "\t\n ", enabled: false },
                { tag: "a word", typed: "idea", enabled: true },
                { tag: "a word among blanks", typed: "  idea  ", enabled: true },
            ]
        }
        function test_saveOnlyForTextThatIsNotBlank(data) {
            sheet.field.text = data.typed
            compare(saveButton().enabled, data.enabled)
            keyClick(Qt.Key_Return)
            if (data.enabled) {
                tryCompare(savedSpy, "count", 1)
                tryVerify(() => !sheet.visible)
                compare(fixture.thoughts.count, 1)
                compare(fixture.thoughts.thoughts[0].text, data.typed.trim())
            } else {
                wait(50)
                verify(sheet.visible, "Enter on a blank sheet keeps it open")
                compare(fixture.thoughts.count, 0)
                fixture.settle()
                compare(fixture.storedOnDisk(), "")
            }
        }

        // Save pressed twice quickly, then Enter: one thought, one "saved".
        function test_saveTwiceQuicklyAddsOne() {
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_D)
            compare(sheet.field.text, "id")
            mouseClick(saveButton())
            mouseClick(saveButton())
            keyClick(Qt.Key_Return)
            tryCompare(savedSpy, "count", 1)
            wait(300)
            compare(savedSpy.count, 1)
            compare(fixture.thoughts.count, 1)
            fixture.settle()
            compare(JSON.parse(fixture.storedOnDisk()).length, 1)
        }

        // Escape closes without saving; the next opening starts empty.
        function test_escapeSavesNothing() {
            sheet.field.text = "half a thought"
            keyClick(Qt.Key_Escape)
            tryVerify(() => !sheet.visible)
            compare(savedSpy.count, 0)
            compare(fixture.thoughts.count, 0)
            sheet.open()
            tryVerify(() => sheet.opened)
            compare(sheet.field.text, "")
            verify(!sheet.saving)
        }

        // What is typed at once after the sheet was asked for, while it still rises, goes into the field.
        // A sheet just made, as the first J of a run makes it.
        function test_typedWhileRisingIsKept() {
            keyClick(Qt.Key_Escape)
            tryVerify(() => !sheet.visible)
            const fresh = createTemporaryObject(sheetComponent, root, { thoughts: fixture.thoughts })
            fresh.open()
            verify(!fresh.opened, "still rising")
            keyClick(Qt.Key_I)
            keyClick(Qt.Key_D)
            tryVerify(() => fresh.opened)
            keyClick(Qt.Key_E)
            compare(fresh.field.text, "ide")
        }

        // Shift+Enter starts a new line in the thought instead of saving.
        function test_shiftEnterStartsALine() {
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyClick(Qt.Key_B)
            compare(sheet.field.text, "a\nb")
            verify(sheet.visible)
            keyClick(Qt.Key_Enter)
            tryCompare(savedSpy, "count", 1)
            compare(fixture.thoughts.thoughts[0].text, "a\nb")
        }

        // Tab leaves the field for Save, and types no tab into the thought.
        function test_tabMovesToSave() {
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Tab)
            compare(sheet.field.text, "a")
            const save = findChild(sheet.contentItem, "jotSaveButton")
            verify(save.activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(sheet.field.activeFocus)
            compare(sheet.field.text, "a")
        }

        // A long thought grows the field up to its cap; the sheet keeps standing on the window's lower edge,
        // Save stays in the window, and Enter still keeps the thought. At the usual and the smallest window.
        function test_growingSheetStaysInTheWindow_data() {
            return [
                { tag: "960 x 700", width: 960, height: 700 },
                { tag: "800 x 560", width: 800, height: 560 },
            ]
        }
        function test_growingSheetStaysInTheWindow(data) {
            const window = root.Window.window
            const overlay = sheet.parent
            window.width = data.width
            window.height = data.height
            tryCompare(overlay, "height", data.height)
            sheet.close()
            tryVerify(() => !sheet.visible)
            sheet.open()
            tryVerify(() => sheet.opened)
            tryVerify(() => sheet.field.activeFocus)
            const openedHeight = sheet.height
            compare(sheet.y + sheet.height, overlay.height, "the sheet opens on the lower edge")

            for (let i = 1; i <= 14; ++i) {
                for (const key of [Qt.Key_L, Qt.Key_I, Qt.Key_N, Qt.Key_E])
                    keyClick(key)
                if (i < 14)
                    keyClick(Qt.Key_Return, Qt.ShiftModifier)
            }
            compare(sheet.field.lineCount, 14)
            tryVerify(() => sheet.implicitHeight > openedHeight + 80, 1000, "the field grew")
            wait(50)
            compare(sheet.height, sheet.implicitHeight, "the whole sheet shows")
            compare(sheet.y + sheet.height, overlay.height, "the sheet still stands on the lower edge")
            verify(sheet.y >= 0, "the sheet's top is in the window")
            const button = saveButton()
            const buttonBottom = button.mapToItem(overlay, 0, button.height).y
            verify(buttonBottom <= overlay.height, "Save ends at " + buttonBottom + " of " + overlay.height)

            keyClick(Qt.Key_Return)
            tryCompare(savedSpy, "count", 1)
            compare(fixture.thoughts.count, 1)
            compare(fixture.thoughts.thoughts[0].text.split("\n").length, 14)
        }

        // The field holds at most 2000 code units, never half a character.
        function test_fieldLimit_data() {
            const pair = "\uD83D\uDE00"
            return [
                { tag: "2500 letters", typed: "x".repeat(2500), kept: 2000 },
                { tag: "a pair across the limit", typed: "a".repeat(1999) + pair + "b", kept: 1999 },
                { tag: "a pair inside the limit", typed: "a".repeat(1998) + pair + "b", kept: 2000 },
            ]
        }
        function test_fieldLimit(data) {
            sheet.field.text = data.typed
            compare(sheet.field.length, data.kept)
            compare(sheet.field.text, data.typed.substring(0, data.kept))
        }
    }
}
