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

        // A message on a low page keeps Start and Dismiss clear of its bar.
        function test_messageKeepsTheButtonsClear() {
            const f = makeScreen({ workMinutes: 1 })
            f.screen.height = 516
            f.rig.runPhaseToEnd()
            verify(f.timer.phaseEndPending)
            f.screen.showMessage("Couldn't play the sound: the sound player stopped with an error.", 4000)
            const bar = item(f.screen, "snackBar")
            tryVerify(() => bar.shown)
            const barRect = bar.mapToItem(f.screen, 0, 0, bar.width, bar.height)
            for (const name of ["endStartButton", "endDismissButton"]) {
                const button = item(f.screen, name)
                tryVerify(() => {
                    const r = button.mapToItem(f.screen, 0, 0, button.width, button.height)
                    return r.y + r.height <= barRect.y && r.y >= 0
                }, 1000, name + " stays above the bar and inside the page")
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
