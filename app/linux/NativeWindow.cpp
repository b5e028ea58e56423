#include "NativeWindow.h"

// On X11 and Wayland the toolkit's own activation request is all there is: the window manager decides,
// and a frameless window keeps its window commands.
namespace NativeWindow {

void prepareFrameless(std::uintptr_t) {}

void forceForeground(std::uintptr_t) {}

} // namespace NativeWindow
