#pragma once

#include "DayTimer.h"
#include "SessionRecord.h"

// A clock that shows whatever the test sets.
struct FakeClock : Clock
{
    LocalTime current;
    explicit FakeClock(LocalTime at) : current(std::move(at)) {}
    [[nodiscard]] LocalTime now() const override { return current; }
};

// A local time on the given day and clock reading.
inline LocalTime localAt(QDate date, QTime time, int micros = 0)
{
    return LocalTime{QDateTime(date, time), micros};
}

inline SessionRecord makeRecord(const LocalTime &start, const LocalTime &end, SessionType type = SessionType::work,
                                bool completed = true)
{
    return SessionRecord{QString::number(end.time.toMSecsSinceEpoch()), start, end, type, completed};
}

// A day timer fired by hand: `dueInMs` is what the log asked for last.
struct ManualDayTimer final : DayTimer
{
    std::function<void()> callback;
    qint64 dueInMs = -1;
    int requests = 0;
    void startIn(qint64 ms, std::function<void()> cb) override
    {
        dueInMs = ms;
        callback = std::move(cb);
        ++requests;
    }
    // Runs the pending wake-up; false when none was asked for.
    bool fire()
    {
        if (!callback)
            return false;
        std::exchange(callback, {})();
        return true;
    }
};
