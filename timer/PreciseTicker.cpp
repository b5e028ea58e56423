#include "PreciseTicker.h"

PreciseTicker::PreciseTicker(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PreciseTicker::onTimeout);
}

void PreciseTicker::start(qint64 periodMicros, std::function<void()> callback)
{
    m_periodMicros = qMax<qint64>(periodMicros, 1000);
    m_callback = std::move(callback);
    m_origin = Clock::now();
    scheduleAfter(0);
}

void PreciseTicker::stop()
{
    m_timer.stop();
    m_callback = {};
}

// Waits for the first tick after `dueIndex` that is still ahead of the present moment.
void PreciseTicker::scheduleAfter(qint64 dueIndex)
{
    using namespace std::chrono;
    const qint64 sinceOrigin = duration_cast<microseconds>(Clock::now() - m_origin).count();
    m_nextIndex = qMax(dueIndex + 1, sinceOrigin / m_periodMicros + 1);
    const qint64 waitMicros = m_nextIndex * m_periodMicros - sinceOrigin;
    // The timer counts whole milliseconds; rounding up keeps a tick from running before it is due.
    m_timer.start(int((waitMicros + 999) / 1000));
}

void PreciseTicker::onTimeout()
{
    if (!m_callback)
        return;
    // Scheduled before the callback runs, so that a stop or start from inside it has the last word.
    scheduleAfter(m_nextIndex);
    const std::function<void()> callback = m_callback;
    callback();
}
