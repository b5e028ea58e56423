import QtQuick
import QtTest
import Orlisk.Timer
import Orlisk.TimerScreenTest

// The clock text and today's total, as the screen writes them.
TestCase {
    name: "Format"

    // Its language is the interface language.
    ScreenRig {
        id: rig
    }

    function test_formatClock_data() {
        return [
            { tag: "zero", seconds: 0, text: "00:00" },
            { tag: "25 minutes", seconds: 1500, text: "25:00" },
            { tag: "last second of the hour", seconds: 3599, text: "59:59" },
            { tag: "one hour", seconds: 3600, text: "1:00:00" },
            { tag: "1 h 5 min 9 s", seconds: 3909, text: "1:05:09" },
            { tag: "ten hours", seconds: 36000, text: "10:00:00" },
        ]
    }
    function test_formatClock(data) {
        compare(TimerFormat.formatClock(data.seconds), data.text)
    }

    function test_todayText_data() {
        return [
            { tag: "en under an hour", lang: 0, minutes: 45, text: "45 min" },
            { tag: "en 65", lang: 0, minutes: 65, text: "1h 5min" },
            { tag: "fr 65", lang: 2, minutes: 65, text: "1 h 5 min" },
            { tag: "fr 0", lang: 2, minutes: 0, text: "0 min" },
            { tag: "ar 65", lang: 1, minutes: 65, text: "1 س 5 د" },
            { tag: "ar 120", lang: 1, minutes: 120, text: "2 س 0 د" },
            { tag: "ar 2", lang: 1, minutes: 2, text: "دقيقتان" },
            { tag: "ar 11", lang: 1, minutes: 11, text: "11 دقيقة" },
        ]
    }
    function test_todayText(data) {
        verify(rig.changeSetting("lang", data.lang))
        compare(TimerFormat.todayText(data.minutes), data.text)
    }

    function test_dialProgress_data() {
        return [
            { tag: "fresh countdown", open: false, remaining: 1500, length: 1500, elapsed: 0, progress: 0 },
            { tag: "countdown at zero", open: false, remaining: 0, length: 1500, elapsed: 0, progress: 1 },
            { tag: "no length", open: false, remaining: 0, length: 0, elapsed: 0, progress: 0 },
            { tag: "open 1:05:09", open: true, remaining: 0, length: 0, elapsed: 3909, progress: 309 / 3600 },
        ]
    }
    function test_dialProgress(data) {
        fuzzyCompare(TimerFormat.dialProgress(data.open, data.remaining, data.length, data.elapsed),
                     data.progress, 1e-9)
    }
}
