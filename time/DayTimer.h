#pragma once

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

// A one-shot wake-up on the event loop, for noticing that the local date changed. Tests give one they fire
// by hand.
class DayTimer
{
public:
    virtual ~DayTimer() = default;
    // Calls `callback` once, about `ms` from now, replacing any earlier request.
    virtual void startIn(qint64 ms, std::function<void()> callback) = 0;
};

// The real one: a precise single-shot QTimer.
class QtDayTimer final : public QObject, public DayTimer
{
    Q_OBJECT

public:
    explicit QtDayTimer(QObject *parent = nullptr) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (const std::function<void()> callback = std::exchange(m_callback, {}))
                callback();
        });
    }

    void startIn(qint64 ms, std::function<void()> callback) override
    {
        m_callback = std::move(callback);
        m_timer.start(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    }

private:
    QTimer m_timer;
    std::function<void()> m_callback;
};
