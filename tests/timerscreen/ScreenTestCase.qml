import QtQuick
import QtTest
import Orlisk.Timer
import Orlisk.TimerScreenTest

// A test case that builds the timer screen over a fresh rig (real timer and settings, hand-moved clock).
// `stage` is the visible item the screen is placed in: TestCase itself is invisible and gets no clicks.
TestCase {
    id: testCase

    required property Item stage

    when: windowShown

    Component {
        id: rigComponent
        ScreenRig {}
    }
    Component {
        id: screenComponent
        TimerScreen {}
    }

    // What the current test built; the screen goes before the rig whose objects it shows.
    property var built: []
    function cleanup() {
        for (const f of built) {
            f.screen.destroy()
            f.rig.destroy()
        }
        built = []
    }

    // A screen over a rig whose settings were changed by `settings` (JSON key → value) before it was built.
    function makeScreen(settings) {
        const rig = rigComponent.createObject(testCase)
        verify(rig)
        for (const key in settings)
            verify(rig.changeSetting(key, settings[key]), "setting " + key)
        const screen = screenComponent.createObject(stage, {
            timer: rig.timer,
            controller: rig.controller,
            sound: rig.sound,
            awayWatch: rig.awayWatch,
            width: stage.width,
            height: stage.height,
        })
        verify(screen)
        const f = { rig: rig, timer: rig.timer, screen: screen }
        built.push(f)
        return f
    }

    function item(parentItem, name) {
        const found = findChild(parentItem, name)
        verify(found, "no item " + name)
        return found
    }

    // Ends `count` work phases of the loaded length, each followed by its break skipped.
    function recordWorkPhases(f, count) {
        for (let i = 0; i < count; ++i) {
            f.rig.runPhaseToEnd()
            verify(f.timer.phaseEndPending)
            f.timer.dismissPhaseEnd()
            f.timer.skip()
        }
    }
}
