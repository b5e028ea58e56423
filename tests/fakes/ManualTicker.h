#pragma once

#include "Ticker.h"

// A ticker that ticks only when told to.
class ManualTicker final : public Ticker
{
public:
    void start(qint64 periodMicros, std::function<void()> callback) override
    {
        m_periodMicros = periodMicros;
        m_callback = std::move(callback);
        ++m_starts;
    }
    void stop() override { m_callback = {}; }

    // Runs one tick when the ticker is active; returns whether it was.
    bool fire()
    {
        if (!m_callback)
            return false;
        // A copy: the callback may stop or restart this ticker, which replaces the stored one.
        const std::function<void()> callback = m_callback;
        callback();
        return true;
    }

    [[nodiscard]] bool isActive() const { return bool(m_callback); }
    [[nodiscard]] qint64 periodMicros() const { return m_periodMicros; }
    // How many times `start` was called.
    [[nodiscard]] int starts() const { return m_starts; }

private:
    std::function<void()> m_callback;
    qint64 m_periodMicros = 0;
    int m_starts = 0;
};
