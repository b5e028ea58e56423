#pragma once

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
