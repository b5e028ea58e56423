import QtQuick
import Orlisk.Timer

// The end-of-phase page speaks of the phase just loaded; Start begins it, Dismiss leaves it ready.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "PhaseEnd"
        stage: root

        function test_titles_data() {
            return [
                { tag: "after the first work phase", records: 0, endBreak: false, lang: 0,
                  title: "Take a Break!", line: "Great session! Stand up and stretch.", focus: "+1 min of focus" },
                { tag: "after the fourth work phase", records: 3, endBreak: false, lang: 0,
                  title: "Long Break Time!", line: "Excellent work! Enjoy a well-deserved rest.",
                  focus: "+1 min of focus" },
                { tag: "after a break", records: 0, endBreak: true, lang: 0,
                  title: "Back to Work!", line: "Break is over. Time to focus again.", focus: "" },
                { tag: "after the first work phase, French", records: 0, endBreak: false, lang: 2,
                  title: "Faites une pause !", line: "Belle session ! Levez-vous et étirez-vous.",
                  focus: "+1 min de concentration" },
                { tag: "after a break, Arabic", records: 0, endBreak: true, lang: 1,
                  title: "عودة للعمل!", line: "انتهت راحتك. حان وقت التركيز.", focus: "" },
            ]
        }
        function test_titles(data) {
            const f = makeScreen({ workMinutes: 1, shortBreakMinutes: 1, sessionsBeforeLongBreak: 4, lang: data.lang })
            recordWorkPhases(f, data.records)
            f.rig.runPhaseToEnd()
            if (data.endBreak) {
                f.timer.startNextPhase()
                f.rig.runPhaseToEnd()
            }
            verify(f.timer.phaseEndPending)
            const page = item(f.screen, "phaseEndPage")
            compare(item(page, "endTitle").text, data.title)
            compare(item(page, "endLine").text, data.line)
            const focus = item(page, "endFocusGained")
            compare(focus.visible, data.focus !== "")
            if (data.focus !== "")
                compare(focus.text, data.focus)
            compare(item(f.screen, "pageHost").page.objectName, "phaseEndPage")
        }

        // In a low window the page keeps the room of a message free below Start and Dismiss: a message covers
        // neither, and neither moves when it shows.
        function test_messageKeepsTheButtonsClear_data() {
            return [
                { tag: "800 x 560", height: 516 },
                { tag: "lower still", height: 420 },
                { tag: "960 x 700", height: 656 },
            ]
        }
        function test_messageKeepsTheButtonsClear(data) {
            const f = makeScreen({ workMinutes: 1 })
            f.screen.height = data.height
            f.rig.runPhaseToEnd()
            verify(f.timer.phaseEndPending)
            const names = ["endStartButton", "endDismissButton"]
            const rectOf = name => {
                const button = item(f.screen, name)
                return button.mapToItem(f.screen, 0, 0, button.width, button.height)
            }
            waitForRendering(f.screen)
            const before = names.map(rectOf)
            f.screen.showMessage("Couldn't play the sound: the sound player stopped with an error.", 4000)
            const bar = item(f.screen, "snackBar")
            tryVerify(() => bar.shown)
            wait(250)
            // The window's own messages stand 28 units above its lower edge, the screen's 24.
            const barTop = Math.min(bar.mapToItem(f.screen, 0, 0).y, f.screen.height - 28 - bar.height)
            for (let i = 0; i < names.length; ++i) {
                const r = rectOf(names[i])
                verify(r.y >= 0 && r.y + r.height <= barTop, names[i] + " stays above the bar and inside the page")
                compare(r.y, before[i].y, names[i] + " does not move")
            }
        }

        function test_leaving_data() {
            return [
                { tag: "Start", button: "endStartButton", running: true },
                { tag: "Dismiss", button: "endDismissButton", running: false },
            ]
        }
        function test_leaving(data) {
            const f = makeScreen({ workMinutes: 1 })
            f.rig.runPhaseToEnd()
            compare(f.rig.alarmsRinging, 1)
            mouseClick(item(f.screen, data.button))
            tryCompare(f.timer, "phaseEndPending", false)
            compare(f.rig.alarmsRinging, 0)
            compare(f.timer.running, data.running)
            compare(f.timer.phase, SessionType.ShortBreak)
            compare(item(f.screen, "pageHost").page.objectName, "timerPage")
            compare(item(f.screen, "dialLabel").text, "SHORT BREAK")
        }

        function test_startsByItself() {
            const f = makeScreen({ workMinutes: 1, autoStartBreaks: true })
            f.rig.runPhaseToEnd()
            const countdown = item(f.screen, "endAutoStart")
            verify(countdown.visible)
            compare(countdown.text, "Starts by itself in 5 s")
            f.rig.tick(1)
            compare(countdown.text, "Starts by itself in 4 s")
            f.rig.tick(4)
            tryCompare(f.timer, "phaseEndPending", false)
            compare(f.timer.running, true)
            compare(item(f.screen, "pageHost").page.objectName, "timerPage")
        }

        function test_waitsWithoutAutoStart() {
            const f = makeScreen({ workMinutes: 1 })
            f.rig.runPhaseToEnd()
            compare(item(f.screen, "endAutoStart").visible, false)
            f.rig.tick(10)
            compare(f.timer.phaseEndPending, true)
        }
    }
}
