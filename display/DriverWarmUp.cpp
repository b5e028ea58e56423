/*
 * Runs one background thread that loads a driver handle, holds it and unloads it on that same
 * thread. prepare() has to come before start(), which does nothing without a display. Release is
 * final: a start() after it does nothing either.
 */
#include "DriverWarmUp.h"

#include "DisplayLog.h"

#include <QElapsedTimer>

#include <chrono>
#include <system_error>

namespace {
// A start that never shows a frame still lets the driver's thread go in the end.
constexpr std::chrono::seconds longestHold { 20 };
} // namespace

DriverWarmUp::~DriverWarmUp()
{
    // The thread is moved out and joined with the mutex free, since run() needs that mutex to see
    // the release and end.
    std::thread thread;
    {
        const std::lock_guard lock(m_mutex);
        m_release = true;
        thread = std::move(m_thread);
    }
    m_released.notify_all();
    if (thread.joinable())
        thread.join();
}

void DriverWarmUp::prepare()
{
    std::optional<std::string> display = targetDisplay();
    const std::lock_guard lock(m_mutex);
    m_display = std::move(display);
}

void DriverWarmUp::start()
{
    const std::lock_guard lock(m_mutex);
    if (!m_display || m_release || m_thread.joinable())
        return;
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &error) {
        qCWarning(lcDisplay) << "the graphics driver cannot load ahead: no thread for it:" << error.what();
    }
}

void DriverWarmUp::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_release = true;
    }
    m_released.notify_all();
}

void DriverWarmUp::run()
{
    QElapsedTimer clock;
    clock.start();
    Loaded *loaded = loadDriver(*m_display);
    if (!loaded)
        return;
    qCDebug(lcDisplay) << "the graphics driver loaded ahead in" << clock.elapsed() << "ms";
    {
        std::unique_lock lock(m_mutex);
        // A release that came during loading ends this wait at once, as the flag is checked first.
        m_released.wait_for(lock, longestHold, [this] { return m_release; });
    }
    unloadDriver(loaded);
}
