#include "SteadyClock.h"

#include "TimeLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

std::int64_t BootClock::nowMicros() const
{
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
    // Every Linux since 2.6.39 has it; without it, a monotonic clock is the nearest (it stops asleep).
    static bool logged = false;
    if (!logged) {
        logged = true;
        qCWarning(lcTime) << "reading CLOCK_BOOTTIME failed; measuring on the monotonic clock:" << std::strerror(errno);
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
