/*
 * Reads the wall clock, so a later reading can be earlier when it is set back.
 */
#include "SystemClock.h"

#include <chrono>

LocalTime SystemClock::now() const
{
    using namespace std::chrono;
    const qint64 us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return LocalTime::fromEpochMicros(us);
}
