#include "Tray.h"

#include "TrayLog.h"

#include <windows.h>

// The notification area is always there.
void Tray::querySystemHost(QObject *, std::function<void(bool)> answer)
{
    answer(true);
}

QVariant Tray::focusedWindow() const
{
    return QVariant::fromValue(quintptr(GetForegroundWindow()));
}

void Tray::returnFocus(const QVariant &window) const
{
    const auto handle = reinterpret_cast<HWND>(window.value<quintptr>());
    if (!handle || !IsWindow(handle))
        return;
    // The program is in the foreground while its capture box closes, so it may hand the foreground on.
    if (!SetForegroundWindow(handle))
        qCWarning(lcTray) << "giving the focus back after the capture box failed: error" << GetLastError();
}
