import QtQuick

// The mode switch: dimmed while the timer cannot take a change, the two messages, and the switch itself.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "ModeSwitch"
        stage: root

        function test_refusedTap_data() {
            return [
                { tag: "countdown running", lang: 0, open: false, pause: false, message: "Pause the timer first." },
                { tag: "countdown running, French", lang: 2, open: false, pause: false,
                  message: "Mettez d'abord le minuteur en pause." },
                { tag: "open session running", lang: 0, open: true, pause: false, message: "Pause the timer first." },
                { tag: "open session paused with time", lang: 0, open: true, pause: true,
                  message: "Finish the open session first." },
                { tag: "open session paused, Arabic", lang: 1, open: true, pause: true,
                  message: "أنهِ الجلسة المفتوحة أولاً." },
            ]
        }
        function test_refusedTap(data) {
            const f = makeScreen({ lang: data.lang, openSession: data.open })
            const modeSwitch = item(f.screen, "modeSwitch")
            compare(modeSwitch.opacity, 1)
            f.timer.start()
            f.rig.tick(5)
            if (data.pause)
                f.timer.pause()
            verify(!f.timer.canApplySettingsNow)
            tryCompare(modeSwitch, "opacity", 0.55)

            mouseClick(item(f.screen, data.open ? "modePomodoro" : "modeOpen"))
            compare(f.screen.snackBar.text, data.message)
            compare(f.timer.openSession, data.open)
            compare(f.rig.controller.settings.openSession, data.open)
        }

        function test_switchesOnceNothingRuns() {
            const f = makeScreen({})
            f.timer.start()
            f.rig.tick(5)
            mouseClick(item(f.screen, "modeOpen"))
            compare(f.screen.snackBar.text, "Pause the timer first.")
            compare(f.timer.openSession, false)

            f.timer.pause()
            mouseClick(item(f.screen, "modeOpen"))
            tryCompare(f.timer, "openSession", true)
            compare(f.rig.controller.settings.openSession, true)
            compare(item(f.screen, "dialLabel").text, "FOCUS")
            compare(item(f.screen, "dialTime").text, "00:00")
            compare(item(f.screen, "modeSwitch").opacity, 1)
        }
    }
}
