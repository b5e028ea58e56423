#pragma once

#include <cstdint>

// What the main window needs from the operating system beyond the toolkit, on its native handle
// (QWindow::winId()). Both calls are best effort and report nothing.
namespace NativeWindow {

// Called once the frameless window has its native handle: keeps the system's window commands (minimise
// and restore from the taskbar button, the keyboard's maximise and snap commands) working although the
// window draws its own title bar.
void prepareFrameless(std::uintptr_t handle);

// Brings the window into the foreground even when another program has the focus, where the system would
// otherwise only flash the taskbar button.
void forceForeground(std::uintptr_t handle);

} // namespace NativeWindow
