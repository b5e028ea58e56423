#pragma once

// System-wide hot keys of the calling thread (Qt-free): WM_HOTKEY reaches the thread's message queue with
// the id in wParam.
namespace hotkeys {

enum class Outcome {
    registered,
    inUse, // another program (or thread) holds the combination
    failed,
};

// `modifiers` are MOD_* flags, `virtualKey` a VK_* code. Registering an id already held by this thread
// replaces it. `error` receives GetLastError() on failure when given.
Outcome registerHotKey(int id, unsigned modifiers, unsigned virtualKey, unsigned long *error = nullptr);
void unregisterHotKey(int id);

} // namespace hotkeys
