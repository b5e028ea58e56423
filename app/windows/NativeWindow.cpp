#include "NativeWindow.h"

#include <windows.h>

namespace NativeWindow {

void prepareFrameless(std::uintptr_t handle)
{
    const HWND window = reinterpret_cast<HWND>(handle);
    if (!IsWindow(window))
        return;
    // A frameless window is a popup without the minimise and maximise boxes, which the taskbar button
    // (click to minimise) and the snap commands look for. The boxes draw nothing without a caption.
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    const LONG_PTR wanted = style | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (wanted != style) {
        SetWindowLongPtrW(window, GWL_STYLE, wanted);
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void forceForeground(std::uintptr_t handle)
{
    const HWND window = reinterpret_cast<HWND>(handle);
    if (!IsWindow(window))
        return;
    const HWND foreground = GetForegroundWindow();
    if (foreground == window)
        return;
    // The system lets only the thread that owns the foreground window hand the foreground on; joining its
    // input queue for the moment of the call makes this thread such a thread.
    const DWORD ownThread = GetCurrentThreadId();
    const DWORD foregroundThread = foreground ? GetWindowThreadProcessId(foreground, nullptr) : 0;
    const bool attached = foregroundThread != 0 && foregroundThread != ownThread
                          && AttachThreadInput(foregroundThread, ownThread, TRUE);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    if (attached)
        AttachThreadInput(foregroundThread, ownThread, FALSE);
}

} // namespace NativeWindow
