#include "InstanceGuardCore.h"

#include "UserSecurity.h"

#include <thread>

namespace win32 {

InstanceGuardCore::InstanceGuardCore(std::wstring instanceName, std::wstring lockFilePath,
                                     ServerOwnerCheck ownerCheck)
    : m_pipeName(pipeNameFor(instanceName))
    , m_perUserPipeName(perUserPipeNameFor(instanceName))
    , m_lock(std::move(lockFilePath))
    , m_ownerCheck(std::move(ownerCheck))
{
}

std::wstring InstanceGuardCore::perUserPipeNameFor(const std::wstring &instanceName)
{
    return pipeNameFor(instanceName + L"." + currentUserSid());
}

SendResult InstanceGuardCore::sendToHolder(std::string_view message)
{
    // The holder notes the name it serves; only the two names of this instance are ever used.
    // Before it has noted one, both are tried, the usual name first.
    const std::wstring recorded = InstanceLockFile::readRecord(m_lock.path());
    const bool known = recorded == m_pipeName || recorded == m_perUserPipeName;
    SendResult result = SendResult::unavailable;
    for (const std::wstring *name : {&m_pipeName, &m_perUserPipeName}) {
        if (known && *name != recorded)
            continue;
        result = sendPipeMessage(*name, message, 2000, m_ownerCheck);
        if (result == SendResult::sent)
            return result;
    }
    return result;
}

InstanceGuardCore::Outcome InstanceGuardCore::ensureSingleInstance(
    std::string_view message, PipeServer::MessageHandler onMessage,
    std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        switch (m_lock.tryAcquire()) {
        case InstanceLockFile::State::held:
            // A name that another user holds cannot be created as the first instance; this user's
            // own name then serves. Without either the program runs on, guarded, only without
            // hearing of later launches.
            if (m_server.isRunning() || m_server.start(m_pipeName, onMessage))
                m_servedName = m_pipeName;
            else if (m_server.start(m_perUserPipeName, std::move(onMessage)))
                m_servedName = m_perUserPipeName;
            m_lock.writeRecord(m_servedName);
            return Outcome::first;
        case InstanceLockFile::State::failed:
            // The lock file exists but cannot be opened here: a holder may still be reachable.
            return sendToHolder(message) == SendResult::sent ? Outcome::forwarded : Outcome::lockFailed;
        case InstanceLockFile::State::heldElsewhere:
            break;
        }
        if (sendToHolder(message) == SendResult::sent)
            return Outcome::forwarded;
        if (std::chrono::steady_clock::now() >= deadline)
            return Outcome::forwardFailed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace win32
