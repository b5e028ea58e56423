#pragma once

#include "FakeClock.h"
#include "SessionRecord.h"

// A record between two local times, with the id the timer would give it.
inline SessionRecord makeRecord(const LocalTime &start, const LocalTime &end, SessionType type = SessionType::work,
                                bool completed = true)
{
    return SessionRecord{QString::number(end.time.toMSecsSinceEpoch()), start, end, type, completed};
}
