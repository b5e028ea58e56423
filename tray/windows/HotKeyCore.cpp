/*
 * Wraps the Win32 hot key calls for the calling thread and sorts a refusal into a taken
 * combination or another failure.
 */
#include "HotKeyCore.h"

#include <windows.h>

namespace hotkeys {

Outcome registerHotKey(int id, unsigned modifiers, unsigned virtualKey, unsigned long *error)
{
    // Windows would otherwise keep the id's old combination beside the new one.
    UnregisterHotKey(nullptr, id);
    if (RegisterHotKey(nullptr, id, modifiers, virtualKey))
        return Outcome::registered;
    const DWORD code = GetLastError();
    if (error)
        *error = code;
    return code == ERROR_HOTKEY_ALREADY_REGISTERED ? Outcome::inUse : Outcome::failed;
}

void unregisterHotKey(int id)
{
    UnregisterHotKey(nullptr, id);
}

} // namespace hotkeys
