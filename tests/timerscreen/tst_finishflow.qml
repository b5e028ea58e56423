import QtQuick

// Finishing an open session: under a minute only a message; from a minute on the finish sound and "Well done".
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "FinishFlow"
        stage: root

        function test_freshOpenSession() {
            const f = makeScreen({ openSession: true })
            compare(item(f.screen, "openSessionHint").visible, true)
            compare(item(f.screen, "openSessionHint").opacity, 1)
            const finish = item(f.screen, "finishButton")
            verify(finish.visible)
            compare(finish.active, false)
            compare(finish.opacity, 0.4)
            compare(finish.button.enabled, false)
            compare(item(f.screen, "justFiveButton").visible, true)
            compare(item(f.screen, "emptyPlace").visible, true)
            compare(item(f.screen, "resetButton").visible, false)
            compare(item(f.screen, "skipButton").visible, false)
            compare(item(f.screen, "dialLabel").text, "FOCUS")

            // Inert: a tap neither finishes nor says anything.
            mouseClick(finish)
            compare(f.screen.snackBar.text, "")
            // The dialog is built only the first time it must show.
            compare(f.screen.wellDoneDialog, null)
        }

        function test_longOpenSessionShowsHours() {
            const f = makeScreen({ openSession: true })
            f.timer.start()
            f.rig.tick(3909)
            const time = item(f.screen, "dialTime")
            compare(time.text, "1:05:09")
            compare(time.font.pixelSize, 50)
            fuzzyCompare(item(f.screen, "dial").progress, 309 / 3600, 1e-9)
            tryCompare(item(f.screen, "openSessionHint"), "opacity", 0)
        }

        function test_finish_data() {
            return [
                { tag: "59 s", seconds: 59, sound: true, dialog: false,
                  message: "Less than a minute, so nothing was saved." },
                { tag: "60 s", seconds: 60, sound: true, dialog: true, focus: "+1 min of focus",
                  today: "Today so far: 1 min" },
                { tag: "125 s, sound off", seconds: 125, sound: false, dialog: true, focus: "+2 min of focus",
                  today: "Today so far: 2 min" },
            ]
        }
        function test_finish(data) {
            const f = makeScreen({ openSession: true, soundEnabled: data.sound })
            // As the session log would report it: the stored records of today.
            f.screen.todayMinutes = Qt.binding(() => Math.floor(f.rig.recordedSeconds / 60))
            f.timer.start()
            f.rig.tick(data.seconds)
            mouseClick(item(f.screen, "finishButton"))

            compare(f.timer.running, false)
            compare(f.timer.openElapsedSeconds, 0)
            const dialog = f.screen.wellDoneDialog
            compare(dialog !== null && (dialog.opened || dialog.visible), data.dialog)
            if (data.dialog) {
                compare(f.rig.recordedSeconds, data.seconds)
                compare(dialog.focusText, data.focus)
                compare(dialog.todayLine, data.today)
                compare(f.rig.sound.calls, 1)
                compare(f.rig.sound.lastEnabled, data.sound)
                compare(f.screen.snackBar.text, "")
            } else {
                compare(f.rig.recordedSeconds, 0)
                compare(f.screen.snackBar.text, data.message)
                compare(f.rig.sound.calls, 0)
            }
        }
    }
}
