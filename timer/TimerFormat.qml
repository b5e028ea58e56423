pragma Singleton
import QtQuick

// The timer's numbers as the screen shows them.
QtObject {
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
