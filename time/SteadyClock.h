#pragma once

#include <cstdint>

// A clock for measuring how long things last: it never goes back and never jumps when the wall clock is
// set, and it keeps running while the machine is suspended, so that a stretch of sleep shows as a gap
// between two readings. (A plain monotonic clock stops during suspend and would hide the gap.)
class SteadyClock
{
public:
    virtual ~SteadyClock() = default;
    // Microseconds since an arbitrary fixed moment (the system's start).
    [[nodiscard]] virtual std::int64_t nowMicros() const = 0;
};

// The system's clock of that kind: CLOCK_BOOTTIME on Linux, GetTickCount64 on Windows (milliseconds, both
// counting time asleep).
class BootClock final : public SteadyClock
{
public:
    [[nodiscard]] std::int64_t nowMicros() const override;
};
