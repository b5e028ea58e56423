import QtQuick

// The cycle dots: the work sessions recorded since the last long break, of `sessionsBeforeLongBreak`.
Item {
    id: root
    width: 960
    height: 700

    ScreenTestCase {
        name: "CycleDots"
        stage: root

        function test_filledDots_data() {
            return [
                { tag: "none yet", records: 0, filled: 0 },
                { tag: "3 records", records: 3, filled: 3 },
                { tag: "4 records: a long break's worth", records: 4, filled: 0 },
                { tag: "5 records", records: 5, filled: 1 },
            ]
        }
        function test_filledDots(data) {
            const f = makeScreen({ workMinutes: 1, sessionsBeforeLongBreak: 4 })
            recordWorkPhases(f, data.records)
            compare(f.timer.savedRecordCount, data.records)
            const status = item(f.screen, "statusLine")
            verify(item(f.screen, "cycleDots").visible)
            compare(status.filledDots, data.filled)
            for (let i = 0; i < 4; ++i)
                compare(item(f.screen, "cycleDot" + i).isFilled, i < data.filled, "dot " + i)
            verify(!findChild(f.screen, "cycleDot4"))
            verify(!item(f.screen, "cycleText").visible)
        }

        // A stored cycle beyond the settings screen's 8 (a hand-edited file: 5,000,000) builds no dots:
        // "filled / cycle" stands in their place, with the cycle used within 1 to 99.
        function test_longCycleShowsText_data() {
            return [
                { tag: "40", stored: 40, records: 3, shown: "3 / 40" },
                { tag: "5,000,000 used as 99", stored: 5000000, records: 2, shown: "2 / 99" },
                { tag: "9", stored: 9, records: 0, shown: "0 / 9" },
            ]
        }
        function test_longCycleShowsText(data) {
            const f = makeScreen({ workMinutes: 1, sessionsBeforeLongBreak: data.stored })
            recordWorkPhases(f, data.records)
            const text = item(f.screen, "cycleText")
            verify(text.visible)
            compare(text.text.replace("\u200E", ""), data.shown)
            verify(!findChild(f.screen, "cycleDot0"))
        }

        // Zero or a negative cycle is used as 1: every work session completes one, no dot stays filled.
        function test_cycleBelowOne() {
            const f = makeScreen({ workMinutes: 1, sessionsBeforeLongBreak: 0 })
            verify(item(f.screen, "cycleDot0"))
            verify(!findChild(f.screen, "cycleDot1"))
            recordWorkPhases(f, 1)
            compare(item(f.screen, "statusLine").filledDots, 0)
        }
    }
}
