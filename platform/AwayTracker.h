#pragma once

#include "AwaySource.h"

#include <cstdint>
#include <optional>

class SteadyClock;

// The part of an away source that every system shares: it turns what the system reports (the session
// locked or unlocked, readings of the time since the last input, sleep and wake) into the source's
// signals, measuring durations on a clock that counts suspend.
class TrackedAwaySource : public AwaySource
{
    Q_OBJECT

public:
    explicit TrackedAwaySource(const SteadyClock &clock, QObject *parent = nullptr);

    void setIdleThreshold(int seconds) override;
    [[nodiscard]] int idleThreshold() const { return m_idleThresholdSeconds; }
    [[nodiscard]] bool away() const { return m_awaySince.has_value(); }
    [[nodiscard]] bool locked() const { return m_locked; }

    // What the system said; each back end calls these.
    void reportLocked(bool locked);
    // The time since the last input, in milliseconds.
    void reportIdleMillis(std::int64_t idleMillis);
    void reportSleeping();
    void reportWoke();

private:
    void updateAway(std::int64_t nowMicros);

    const SteadyClock &m_clock;
    int m_idleThresholdSeconds = 300;
    bool m_locked = false;
    bool m_idleAway = false;
    // The moment the user went away, on the clock.
    std::optional<std::int64_t> m_awaySince;
    std::optional<std::int64_t> m_idleSince;
    std::optional<std::int64_t> m_asleepSince;
};
