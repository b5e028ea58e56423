#include "SteadyClock.h"

#include <windows.h>

std::int64_t BootClock::nowMicros() const
{
    // Milliseconds since the system started, time in sleep and hibernation included.
    return std::int64_t(GetTickCount64()) * 1000;
}
