#pragma once

#include "AwayTracker.h"

#include <cstdint>

// The system's side of an away source, told by hand: the session locked and unlocked, readings of the time
// since the last input, sleep and wake. What it makes of them (when the user went away, for how long) is
// the program's own, on the given clock.
class FakeAwaySource final : public TrackedAwaySource
{
public:
    using TrackedAwaySource::TrackedAwaySource;

    void lock() { reportLocked(true); }
    void unlock() { reportLocked(false); }
    // The system says no input came for `seconds`.
    void idleReading(std::int64_t seconds) { reportIdleMillis(seconds * 1000); }
    // Input just came.
    void input() { reportIdleMillis(0); }
    void sleep() { reportSleeping(); }
    void wake() { reportWoke(); }
};
