pragma Singleton
import QtQuick
import Orlisk.Settings

// The timer's numbers as the screen shows them. Digits are ASCII in every language.
QtObject {
    // Today's total of M minutes: "45 min", "1h 5min" (English), "1 h 5 min" (French), "1 س 5 د" (Arabic).
    function todayText(minutes) {
        const m = Math.max(0, Math.floor(minutes))
        const h = Math.floor(m / 60)
        const r = m % 60
        if (h < 1)
            return LocalizedText.minutesText(r)
        //: hours and minutes of today's work
        return qsTr("%1h %2min").arg(h).arg(r)
    }

    // The minutes a phase or session added: "+25 min of focus".
    function focusGained(minutes) {
        return qsTr("+%1 of focus").arg(LocalizedText.minutesText(minutes))
    }

    // Whole seconds s >= 0 as "25:00", or "1:05:09" from one hour on: minutes and seconds with two digits,
    // hours unpadded. Always ASCII digits; shown left to right in every language.
    function formatClock(s) {
        const total = Math.max(0, Math.floor(s))
        const hours = Math.floor(total / 3600)
        const minutes = Math.floor((total % 3600) / 60)
        const seconds = total % 60
        const two = n => (n < 10 ? "0" : "") + n
        if (hours < 1)
            return two(minutes) + ":" + two(seconds)
        return hours + ":" + two(minutes) + ":" + two(seconds)
    }

    // The dial's filled fraction, 0..1: the part of the countdown that has passed, or in an open session the
    // position within the current hour (the ring fills once an hour and starts again).
    function dialProgress(openSession, remainingSeconds, phaseLengthSeconds, openElapsedSeconds) {
        if (openSession)
            return (Math.max(0, openElapsedSeconds) % 3600) / 3600
        if (phaseLengthSeconds <= 0)
            return 0
        return Math.min(1, Math.max(0, 1 - remainingSeconds / phaseLengthSeconds))
    }
}
