/*
 * Feeds the away tracking of the base class from two sources: a native window that calls back on
 * lock, suspend and resume, and a two-second timer that polls the idle time. Both end in the base
 * class's report functions.
 */
#include "SystemAwaySource.h"

#include "AwayWindow.h"
#include "PlatformLog.h"

struct SystemAwaySource::Backend
{
    win32::AwayWindow window;
};

SystemAwaySource::SystemAwaySource(const SteadyClock &clock, QObject *parent)
    : SystemAwaySource(clock, Buses{}, parent)
{
}

SystemAwaySource::SystemAwaySource(const SteadyClock &clock, const Buses &, QObject *parent)
    : TrackedAwaySource(clock, parent)
    , m_backend(new Backend{win32::AwayWindow(win32::AwayEvents{
          .lockChanged = [this](bool locked) { reportLocked(locked); },
          .suspending = [this] { reportSleeping(); },
          .resumed = [this] { reportWoke(); },
      })})
{
    // Neither failure stops the constructor: idle polling still starts, so only the window's
    // events are missing. Without a window the registration is not checked, so one cause is logged
    // once.
    const win32::AwayWindow &window = m_backend->window;
    if (!window.window())
        qCWarning(lcPlatform) << "making the window that hears lock and sleep failed, error" << window.lastError();
    else if (!window.sessionNotificationsRegistered())
        qCWarning(lcPlatform) << "registering for the session's lock and unlock failed, error" << window.lastError();
    m_poll.setInterval(2000);
    connect(&m_poll, &QTimer::timeout, this, &SystemAwaySource::pollIdle);
    m_poll.start();
}

SystemAwaySource::~SystemAwaySource() = default;

bool SystemAwaySource::readsIdle() const
{
    return true;
}

void SystemAwaySource::pollIdle()
{
    // A negative result means the reading failed, so nothing is reported for that tick.
    const std::int64_t idle = win32::AwayWindow::idleMillis();
    if (idle >= 0)
        reportIdleMillis(idle);
    else
        qCWarning(lcPlatform) << "reading the time since the last input failed";
}
