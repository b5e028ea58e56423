#include "AwayWindow.h"

#include <wtsapi32.h>

namespace win32 {

namespace {

constexpr wchar_t className[] = L"OrliskFocusAwayWindow";

ATOM registerClass(HINSTANCE instance, WNDPROC proc)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    const ATOM atom = RegisterClassExW(&wc);
    // A second window in the same process finds the class already there.
    if (!atom && GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
        return 1;
    return atom;
}

} // namespace

AwayWindow::AwayWindow(AwayEvents events) : m_events(std::move(events))
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registerClass(instance, &AwayWindow::windowProc)) {
        m_lastError = GetLastError();
        return;
    }
    // Top-level but never shown, so that the power broadcasts reach it; where no top-level window can be
    // made (a session without a desktop), a message-only one, which hears them through the registration
    // below.
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                               instance, this);
    if (!m_window)
        m_window = CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    if (!m_window) {
        m_lastError = GetLastError();
        return;
    }
    // Sleep and resume sent to this window itself (on machines with modern standby the broadcast is not).
    m_powerNotification = RegisterSuspendResumeNotification(m_window, DEVICE_NOTIFY_WINDOW_HANDLE);
    m_registered = WTSRegisterSessionNotification(m_window, NOTIFY_FOR_THIS_SESSION) != FALSE;
    if (!m_registered)
        m_lastError = GetLastError();
}

AwayWindow::~AwayWindow()
{
    if (!m_window)
        return;
    if (m_registered)
        WTSUnRegisterSessionNotification(m_window);
    if (m_powerNotification)
        UnregisterSuspendResumeNotification(static_cast<HPOWERNOTIFY>(m_powerNotification));
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

std::int64_t AwayWindow::idleMillis()
{
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info))
        return -1;
    // Both are the low 32 bits of the tick count; unsigned subtraction is right across a wrap.
    const DWORD now = GetTickCount();
    return std::int64_t(DWORD(now - info.dwTime));
}

LRESULT CALLBACK AwayWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<AwayWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message != WM_NCCREATE)
        return self->handle(window, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT AwayWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_WTSSESSION_CHANGE:
        if (wParam == WTS_SESSION_LOCK && m_events.lockChanged)
            m_events.lockChanged(true);
        else if (wParam == WTS_SESSION_UNLOCK && m_events.lockChanged)
            m_events.lockChanged(false);
        return 0;
    case WM_POWERBROADCAST:
        if (wParam == PBT_APMSUSPEND) {
            m_suspended = true;
            if (m_events.suspending)
                m_events.suspending();
        } else if ((wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) && m_suspended) {
            m_suspended = false;
            if (m_events.resumed)
                m_events.resumed();
        }
        return TRUE;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace win32
