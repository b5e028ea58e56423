#pragma once

#include <string>

namespace win32 {

// A named mutex used as "this user runs the program": whoever owns it is the first instance.
// Ownership belongs to the thread that acquired it and ends when that thread or its process
// ends, however it ends (an abandoned mutex passes to the next thread that asks), so a crashed
// instance never blocks the next start. Qt-free.
class InstanceMutex
{
public:
    enum class State {
        held,          // this thread owns the name
        heldElsewhere, // another thread or process owns it
        failed,        // the mutex could not be created or opened (e.g. access denied)
    };

    // `objectName`: the full kernel object name, e.g. "Local\\name.S-1-5-21-...".
    explicit InstanceMutex(std::wstring objectName);
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex &) = delete;
    InstanceMutex &operator=(const InstanceMutex &) = delete;

    // Tries to take ownership without waiting. May be called again after heldElsewhere, to
    // take over from an instance that has ended meanwhile. Once held, stays held.
    State tryAcquire();

    // The object name for `instanceName` that only this user's processes share: in the session's
    // namespace and suffixed with the user's SID; created with access for this user only.
    static std::wstring perUserObjectName(const std::wstring &instanceName);

private:
    std::wstring m_objectName;
    void *m_handle = nullptr;
    bool m_owned = false;
};

} // namespace win32
