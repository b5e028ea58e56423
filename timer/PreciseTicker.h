#pragma once

#include "Ticker.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// The real ticker. Tick n falls due at the moment of `start` plus n periods on the monotonic clock and is
// scheduled alone, as a precise single shot, against that moment: a late tick does not make the following
// ones late, so lateness never adds up over a long phase (each tick is at most a few milliseconds behind
// its due moment). After a stall longer than a period one tick runs at once and the next is the first due
// moment still ahead.
class PreciseTicker final : public QObject, public Ticker
{
    Q_OBJECT

public:
    explicit PreciseTicker(QObject *parent = nullptr);

    void start(qint64 periodMicros, std::function<void()> callback) override;
    void stop() override;

    [[nodiscard]] bool isActive() const { return bool(m_callback); }

private:
    using Clock = std::chrono::steady_clock;

    void scheduleAfter(qint64 dueIndex);
    void onTimeout();

    QTimer m_timer;
    std::function<void()> m_callback;
    Clock::time_point m_origin;
    qint64 m_periodMicros = 0;
    qint64 m_nextIndex = 0; // the tick the timer waits for
};
