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
        }
    }
}
