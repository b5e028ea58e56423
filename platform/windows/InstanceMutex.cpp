/*
 * Creates or opens the named mutex in tryAcquire and asks for it with a zero wait; the handle is
 * kept, so a later call only waits again. Acquire and destroy the object on the same thread, since
 * ReleaseMutex works only for the owner.
 */
#include "InstanceMutex.h"

#include "UserSecurity.h"

#include <windows.h>

namespace win32 {

InstanceMutex::InstanceMutex(std::wstring objectName)
    : m_objectName(std::move(objectName))
{
}

InstanceMutex::~InstanceMutex()
{
    if (m_owned)
        ReleaseMutex(m_handle);
    if (m_handle)
        CloseHandle(m_handle);
}

InstanceMutex::State InstanceMutex::tryAcquire()
{
    // A mutex can be taken repeatedly by its owner, and each wait would need its own ReleaseMutex,
    // while the destructor makes one.
    if (m_owned)
        return State::held;
    if (!m_handle) {
        SecurityDescriptor descriptor = currentUserOnlyDescriptor();
        if (!descriptor)
            return State::failed;
        SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor.get(), FALSE};
        m_handle = CreateMutexW(&attributes, FALSE, m_objectName.c_str());
        if (!m_handle)
            return State::failed;
    }
    switch (WaitForSingleObject(m_handle, 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED: // the previous owner ended without releasing it
        m_owned = true;
        return State::held;
    case WAIT_TIMEOUT:
        return State::heldElsewhere;
    default:
        return State::failed;
    }
}

std::wstring InstanceMutex::perUserObjectName(const std::wstring &instanceName)
{
    return L"Local\\" + instanceName + L"." + currentUserSid();
}

} // namespace win32
