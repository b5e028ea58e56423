import QtQuick
import Orlisk.Timer
import Orlisk.Settings

// The away notice at the top of the timer page: the question and its two answers, the pause note and the
// note after a sleep, each over the real watch and timer.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "AwayBar"
        stage: root

        // Until the bar has opened to its full height.
        function waitForBar(f) {
            const place = item(f.screen, "awayBarPlace")
            const bar = item(f.screen, "awayBar")
            verify(bar.visible)
            tryVerify(() => place.height >= bar.height + 8)
        }

        function test_theQuestionAndItsAnswers_data() {
            return [
                { tag: "keep it", button: "awayKeepIt", remaining: 25 * 60 - 60 - 720 },
                { tag: "don't count it", button: "awayDontCount", remaining: 25 * 60 - 60 },
            ]
        }
        function test_theQuestionAndItsAnswers(data) {
            const f = makeScreen({ workMinutes: 25 })
            const bar = item(f.screen, "awayBar")
            compare(bar.visible, false)
            f.timer.start()
            f.rig.tick(60)
            f.rig.lockFor(720)
            compare(bar.visible, true)
            compare(item(f.screen, "awayBarText").text, "You were away 12 min")
            compare(item(f.screen, "awayKeepIt").visible, true)
            compare(item(f.screen, "awayDontCount").visible, true)
            compare(item(f.screen, "awayOk").visible, false)
            waitForBar(f)
            // The page keeps room for the bar: nothing of it lies under the dial.
            const dial = item(f.screen, "dial")
            verify(dial.mapToItem(root, 0, 0).y >= bar.mapToItem(root, 0, bar.height).y)
            mouseClick(item(f.screen, data.button))
            compare(bar.visible, false)
            compare(f.timer.remainingSeconds, data.remaining)
            compare(f.timer.running, true)
        }

        function test_pausedWhileAway() {
            const f = makeScreen({ workMinutes: 25 })
            verify(f.rig.changeSetting("whenAway", AwayAction.Pause))
            f.timer.start()
            f.rig.tick(90)
            f.rig.lockFor(300)
            compare(f.timer.running, false)
            compare(f.timer.remainingSeconds, 25 * 60 - 90)
            compare(item(f.screen, "awayBarText").text, "Paused while you were away")
            compare(item(f.screen, "awayKeepIt").visible, false)
            compare(item(f.screen, "awayOk").visible, true)
            // Starting again closes the note.
            f.timer.start()
            compare(item(f.screen, "awayBar").visible, false)
        }

        function test_theNoteAfterASleep_data() {
            return [
                { tag: "countdown", open: false,
                  text: "Your computer slept for 40 min. The countdown stood still meanwhile." },
                { tag: "open session", open: true,
                  text: "Your computer slept for 40 min. The session paused before it, so the sleep isn't counted." },
            ]
        }
        function test_theNoteAfterASleep(data) {
            const f = makeScreen({ openSession: data.open })
            f.timer.start()
            f.rig.tick(30)
            f.rig.sleepFor(2400)
            compare(item(f.screen, "awayBarText").text, data.text)
            waitForBar(f)
            mouseClick(item(f.screen, "awayOk"))
            compare(item(f.screen, "awayBar").visible, false)
        }

        function test_theBarSpeaksTheLanguage() {
            const f = makeScreen({ workMinutes: 25, lang: AppLang.Fr })
            f.timer.start()
            f.rig.lockFor(180)
            compare(item(f.screen, "awayBarText").text, "Vous étiez absent 3 min")
            compare(item(f.screen, "awayDontCount").text, "Ne pas le compter")
        }
    }
}
