#pragma once

// A hidden top-level window that hears the session's lock and unlock (WM_WTSSESSION_CHANGE, after
// WTSRegisterSessionNotification) and sleep and resume (WM_POWERBROADCAST, sent to every top-level window),
// and the time since the last input (GetLastInputInfo). Qt-free, so that it is built and tested with
// mingw-w64 under Wine. The window's messages arrive through the thread's message loop (Qt's own, in the
// program).

#include <cstdint>
#include <functional>

#include <windows.h>

namespace win32 {

struct AwayEvents
{
    std::function<void(bool locked)> lockChanged;
    std::function<void()> suspending;
    std::function<void()> resumed;
};

class AwayWindow
{
public:
    explicit AwayWindow(AwayEvents events);
    ~AwayWindow();
    AwayWindow(const AwayWindow &) = delete;
    AwayWindow &operator=(const AwayWindow &) = delete;

    // Null when the window could not be made; nothing is then heard.
    [[nodiscard]] HWND window() const { return m_window; }
    // Whether the session notifications were registered (false under Wine, whose call is a stub, and when
    // the window is missing). Sleep and resume are heard without it.
    [[nodiscard]] bool sessionNotificationsRegistered() const { return m_registered; }
    // The system's error code of the failure behind a null window or a failed registration; 0 when none.
    [[nodiscard]] unsigned long lastError() const { return m_lastError; }

    // Milliseconds since the last input in this session; -1 when it cannot be read.
    [[nodiscard]] static std::int64_t idleMillis();

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    AwayEvents m_events;
    HWND m_window = nullptr;
    bool m_registered = false;
    unsigned long m_lastError = 0;
    void *m_powerNotification = nullptr;
    // A suspend was heard and its resume not yet (Windows sends both resume messages after a sleep).
    bool m_suspended = false;
};

} // namespace win32
