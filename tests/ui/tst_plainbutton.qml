import QtQuick
import QtTest
import Orlisk.Ui

// The first frame's plain button against what the library's buttons do, and the deferred loader.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: buttonComponent
        PlainButton {
            width: 120
            height: 40
            background: Rectangle { objectName: "background"; color: "grey" }
            contentItem: Text { objectName: "content"; text: "Start" }
            padding: 6
        }
    }
    Component {
        id: neighbourComponent
        Rectangle { width: 10; height: 10; activeFocusOnTab: true }
    }
    Component {
        id: deferredComponent
        Deferred { url: Qt.resolvedUrl("DeferredProbe.qml"); property string label: "first" }
    }

    TestCase {
        id: testCase
        name: "PlainButton"
        when: windowShown

        property SignalSpy clickedSpy: SignalSpy { signalName: "clicked" }
        property SignalSpy toggledSpy: SignalSpy { signalName: "toggled" }

        function make(properties) {
            const button = createTemporaryObject(buttonComponent, root, properties || {})
            clickedSpy.clear()
            clickedSpy.target = button
            return button
        }

        function test_placesBackgroundAndContent() {
            const button = make()
            const background = findChild(button, "background")
            const content = findChild(button, "content")
            compare(background.parent, button)
            compare(background.width, 120)
            compare(background.height, 40)
            verify(background.z < content.z)
            compare(content.x, 6)
            compare(content.width, 120 - 12)
            button.padding = 10
            compare(content.width, 100)
        }

        function test_clickAndSpace_data() {
            return [
                { tag: "click", enabled: true, key: 0, clicks: 1 },
                { tag: "space", enabled: true, key: Qt.Key_Space, clicks: 1 },
                { tag: "return", enabled: true, key: Qt.Key_Return, clicks: 1 },
                { tag: "enter", enabled: true, key: Qt.Key_Enter, clicks: 1 },
                { tag: "disabled click", enabled: false, key: 0, clicks: 0 },
                { tag: "disabled space", enabled: false, key: Qt.Key_Space, clicks: 0 },
            ]
        }
        function test_clickAndSpace(data) {
            const button = make({ enabled: data.enabled })
            button.forceActiveFocus()
            if (data.key) {
                keyPress(data.key)
                compare(button.pressed, data.enabled)
                compare(clickedSpy.count, 0, "a press alone does not click")
                keyRelease(data.key)
            } else {
                mouseClick(button)
            }
            compare(clickedSpy.count, data.clicks)
            compare(button.pressed, false)
        }

        function test_otherKeysAndModifiedKeysDoNotClick() {
            const button = make()
            button.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Space, Qt.ControlModifier)
            compare(clickedSpy.count, 0)
        }

        function test_pressThatLeavesDoesNotClick() {
            const button = make()
            mousePress(button, 10, 10)
            verify(button.pressed)
            mouseMove(button, 300, 200)
            verify(!button.pressed, "a press dragged off the button no longer shows")
            mouseMove(button, 10, 10)
            verify(button.pressed, "and shows again once the pointer is back")
            mouseMove(button, 300, 200)
            mouseRelease(button, 300, 200)
            compare(clickedSpy.count, 0)
            compare(button.pressed, false)
        }

        function test_checkableToggles() {
            const button = make({ checkable: true })
            toggledSpy.clear()
            toggledSpy.target = button
            mouseClick(button)
            verify(button.checked)
            mouseClick(button)
            verify(!button.checked)
            compare(toggledSpy.count, 2)
            compare(clickedSpy.count, 2)
        }

        function test_visualFocusOnlyFromTheKeyboard_data() {
            return [
                { tag: "tab", reason: Qt.TabFocusReason, visual: true },
                { tag: "backtab", reason: Qt.BacktabFocusReason, visual: true },
                { tag: "mouse", reason: Qt.MouseFocusReason, visual: false },
                { tag: "other", reason: Qt.OtherFocusReason, visual: false },
            ]
        }
        function test_visualFocusOnlyFromTheKeyboard(data) {
            const button = make()
            const neighbour = createTemporaryObject(neighbourComponent, root)
            neighbour.forceActiveFocus()
            button.forceActiveFocus(data.reason)
            verify(button.activeFocus)
            compare(button.visualFocus, data.visual)
            neighbour.forceActiveFocus(Qt.TabFocusReason)
            compare(button.visualFocus, false)
        }

        function test_clickFocusPolicy_data() {
            return [
                { tag: "strong", policy: Qt.StrongFocus, focused: true, onTab: true },
                { tag: "tab only", policy: Qt.TabFocus, focused: false, onTab: true },
                { tag: "none", policy: Qt.NoFocus, focused: false, onTab: false },
            ]
        }
        function test_clickFocusPolicy(data) {
            const button = make({ focusPolicy: data.policy })
            const neighbour = createTemporaryObject(neighbourComponent, root)
            neighbour.forceActiveFocus()
            mouseClick(button)
            compare(button.activeFocus, data.focused)
            compare(button.visualFocus, false, "a click never shows the focus ring")
            compare(button.activeFocusOnTab, data.onTab)
        }

        function test_hoverFollowsThePointer() {
            const button = make()
            mouseMove(button, 10, 10)
            tryVerify(() => button.hovered)
            button.enabled = false
            verify(!button.hovered, "a disabled button is not hovered")
            button.enabled = true
            mouseMove(root, 390, 290)
            tryVerify(() => !button.hovered)
        }

        function test_deferredBuildsOnceWanted() {
            const deferred = createTemporaryObject(deferredComponent, root)
            compare(deferred.item, null)
            compare(deferred.status, Loader.Null)
            deferred.wanted = true
            tryVerify(() => deferred.item !== null)
            compare(deferred.item.shownLabel, "first")
            deferred.label = "second"
            compare(deferred.item.shownLabel, "second", "the object binds to its host")
            const built = deferred.item
            deferred.wanted = false
            compare(deferred.item, built, "once built, it is kept")
        }
    }
}
