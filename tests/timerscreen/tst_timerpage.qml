import QtQuick
import Orlisk.Timer

// The timer page around the dial: Space, the five-minute offer and banner, the break hint and tint.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "TimerPage"
        stage: root

        function test_spaceStartsAndPauses() {
            const f = makeScreen({})
            f.screen.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(f.timer.running, true)
            compare(item(f.screen, "playPauseButton").text, "Pause")
            keyClick(Qt.Key_Space)
            compare(f.timer.running, false)
            compare(item(f.screen, "playPauseButton").text, "Start")
        }

        function test_justFive() {
            const f = makeScreen({ workMinutes: 25 })
            const offer = item(f.screen, "justFiveButton")
            verify(offer.visible)
            mouseClick(offer)
            compare(f.timer.running, true)
            compare(f.screen.snackBar.text, "Only 5 minutes. After that, keep going only if you want to.")
            compare(offer.visible, false)

            const banner = item(f.screen, "fiveMinutesBanner")
            f.rig.tick(299)
            compare(banner.visible, false)
            f.rig.tick(1)
            compare(banner.visible, true)
            compare(banner.text, "5 minutes done ✓ Keep going if it feels right.")
            compare(item(f.screen, "cycleDots").visible, false)
            f.rig.tick(59)
            compare(banner.visible, true)
            f.rig.tick(1)
            compare(banner.visible, false)
            compare(item(f.screen, "cycleDots").visible, true)
            compare(f.timer.remainingSeconds, 25 * 60 - 360)
        }

        function test_breakHintAndTint() {
            const f = makeScreen({})
            const page = item(f.screen, "timerPage")
            const restBackground = String(page.background)
            compare(item(f.screen, "breakHint").text, "")
            f.timer.skip()
            compare(f.timer.phase, SessionType.ShortBreak)
            compare(item(f.screen, "breakHint").text, "Rest your eyes, stretch, drink some water.")
            tryCompare(page, "tint", 1)
            verify(String(page.background) !== restBackground)
            f.timer.skip()
            compare(item(f.screen, "breakHint").text, "")
            tryCompare(page, "tint", 0)
            compare(String(page.background), restBackground)
        }

        // What a screen reader hears of the dial changes with each whole minute, not each second.
        function test_dialSpokenOncePerMinute() {
            const f = makeScreen({ workMinutes: 25 })
            const dial = item(f.screen, "dial")
            compare(dial.Accessible.name, "Work, 25 minutes left")
            f.timer.start()
            f.rig.tick(1)
            compare(dial.Accessible.name, "Work, 25 minutes left")
            f.rig.tick(59)
            compare(dial.Accessible.name, "Work, 24 minutes left")
            f.rig.tick(23 * 60 + 30)
            compare(dial.Accessible.name, "Work, 1 minute left")
            f.timer.skip()
            compare(dial.Accessible.name, "Short break, " + f.timer.phaseMinutes(SessionType.ShortBreak) + " minutes left")
            compare(item(f.screen, "cycleDots").Accessible.name, "0 of 4 sessions done")
        }

        // The play button's tooltip follows what the button does now, also right after a click.
        function test_playToolTipAfterClick() {
            const f = makeScreen({})
            const play = item(f.screen, "playPauseButton")
            // Built the first time the button is hovered or focused.
            compare(play.toolTip, null)
            mouseMove(play, play.width / 2, play.height / 2)
            verify(play.toolTip !== null)
            tryCompare(play.toolTip, "visible", true)
            compare(play.toolTip.text, "Start (Space)")
            mouseClick(play)
            compare(f.timer.running, true)
            tryCompare(play.toolTip, "text", "Pause (Space)")
            mouseClick(play)
            compare(f.timer.running, false)
            tryCompare(play.toolTip, "text", "Start (Space)")
            verify(play.toolTip.visible)
            // Beside the row, clear of the break hint above it, "Just 5 minutes" below it and the skip button.
            const skip = item(f.screen, "skipButton")
            const tip = play.toolTip.contentItem.mapToItem(f.screen, 0, 0)
            const skipAt = skip.mapToItem(f.screen, 0, 0)
            verify(tip.x >= skipAt.x + skip.width, "tooltip at " + tip.x + ", skip button ends at " + (skipAt.x + skip.width))
        }

        // A page too low for its content scrolls: its scroll bar is built once the pointer is over the page,
        // stands along the page's trailing edge and shows while the page moves.
        function test_lowPageScrolls_data() {
            return [{ tag: "left to right", lang: 0 }, { tag: "right to left", lang: 1 }]
        }
        function test_lowPageScrolls(data) {
            const f = makeScreen({ lang: data.lang })
            f.screen.LayoutMirroring.enabled = data.lang === 1
            f.screen.LayoutMirroring.childrenInherit = true
            f.screen.height = 180
            // The pointer away from the page, below it.
            mouseMove(root, root.width / 2, root.height - 10)
            const flick = item(f.screen, "timerFlickable")
            tryVerify(() => flick.contentHeight > flick.height)
            compare(findChild(f.screen, "timerScrollBar"), null)

            mouseMove(flick, flick.width / 2, flick.height / 2)
            const bar = item(f.screen, "timerScrollBar")
            compare(bar.parent, flick)
            compare(bar.height, flick.height)
            compare(bar.x, data.lang === 1 ? 0 : flick.width - bar.width)
            compare(bar.active, false)

            mouseWheel(flick, flick.width / 2, flick.height / 2, 0, -120)
            tryVerify(() => flick.contentY > 0)
            tryVerify(() => bar.active && bar.position > 0)
        }
    }
}
