#include "AwayTracker.h"

#include "SteadyClock.h"

#include <algorithm>
#include <limits>

namespace {

int wholeSeconds(std::int64_t micros)
{
    return int(std::clamp<std::int64_t>(micros / 1'000'000, 0, std::numeric_limits<int>::max()));
}

} // namespace

TrackedAwaySource::TrackedAwaySource(const SteadyClock &clock, QObject *parent)
    : AwaySource(parent)
    , m_clock(clock)
{
}

void TrackedAwaySource::setIdleThreshold(int seconds)
{
    m_idleThresholdSeconds = std::max(1, seconds);
}

void TrackedAwaySource::reportLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    updateAway(m_clock.nowMicros());
}

void TrackedAwaySource::reportIdleMillis(std::int64_t idleMillis)
{
    const std::int64_t now = m_clock.nowMicros();
    // A reading beyond the clock's own age (a wrapped or bogus counter) is taken as "since the start".
    const std::int64_t idleMicros = std::clamp<std::int64_t>(idleMillis, 0, std::numeric_limits<std::int64_t>::max() / 1000) * 1000;
    const std::int64_t since = now - std::min(idleMicros, std::max<std::int64_t>(now, 0));
    if (!m_idleAway) {
        if (idleMicros >= std::int64_t(m_idleThresholdSeconds) * 1'000'000) {
            m_idleAway = true;
            m_idleSince = since;
            updateAway(now);
        }
        return;
    }
    // Input arrived since the user went idle: the last input is now later than when the absence began.
    if (idleMicros < std::int64_t(m_idleThresholdSeconds) * 1'000'000 || (m_idleSince && since > *m_idleSince + 1'000'000)) {
        m_idleAway = false;
        m_idleSince.reset();
        updateAway(now);
    }
}

void TrackedAwaySource::updateAway(std::int64_t now)
{
    const bool awayNow = m_locked || m_idleAway;
    if (awayNow && !m_awaySince) {
        // A lock counts from now; idle from the last input.
        const std::int64_t since = (!m_locked && m_idleSince) ? *m_idleSince : now;
        m_awaySince = since;
        emit wentAway(wholeSeconds(now - since));
    } else if (!awayNow && m_awaySince) {
        const std::int64_t since = *m_awaySince;
        m_awaySince.reset();
        emit cameBack(wholeSeconds(now - since));
    }
}

void TrackedAwaySource::reportSleeping()
{
    if (m_asleepSince)
        return;
    m_asleepSince = m_clock.nowMicros();
    emit sleeping();
}

void TrackedAwaySource::reportWoke()
{
    if (!m_asleepSince)
        return;
    const std::int64_t since = *m_asleepSince;
    m_asleepSince.reset();
    emit wokeUp(wholeSeconds(m_clock.nowMicros() - since));
}
