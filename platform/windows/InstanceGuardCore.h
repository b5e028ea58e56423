#pragma once

#include "InstanceLockFile.h"
#include "PipeClient.h"
#include "PipeServer.h"

#include <chrono>
#include <string>
#include <string_view>

namespace win32 {

// Is-single-instance and the launch pipe together, for one instance name and one store: the
// lock file beside the store decides which process is the first instance; the first serves
// "\\.\pipe\<instance name>" (or, when another user holds that name, the per-user name, the same
// suffixed with this user's SID) and notes the name it serves in the lock file; every later
// launch on that store writes its message there. Qt-free.
class InstanceGuardCore
{
public:
    enum class Outcome {
        first,         // this process holds the lock (and serves a pipe if one could be made)
        forwarded,     // the running instance has read the message
        forwardFailed, // another instance holds the lock but could not be reached
        lockFailed,    // the lock could not be taken at all, and nobody could be reached
    };

    // `lockFilePath`: the lock file in the store's folder, which must exist.
    InstanceGuardCore(std::wstring instanceName, std::wstring lockFilePath,
                      ServerOwnerCheck ownerCheck = serverRunsAsCurrentUser);

    // Decides which of the four this launch is. While another instance holds the lock but does
    // not serve its pipe yet (it may have won the race an instant ago), this keeps trying for up
    // to `patience`, and takes the lock over if that instance ends meanwhile: however many
    // launches race, exactly one becomes first and the others reach it.
    // In the first instance `onMessage` then runs on the pipe's worker for each later launch.
    Outcome ensureSingleInstance(std::string_view message, PipeServer::MessageHandler onMessage,
                                 std::chrono::milliseconds patience = std::chrono::seconds(10));

    bool isServing() const { return m_server.isRunning(); }
    // The name the first instance serves; empty when it serves none.
    const std::wstring &servedPipeName() const { return m_servedName; }
    // The system error code when the lock could not be taken.
    unsigned long lockError() const { return m_lock.error(); }
    const PipeServer &server() const { return m_server; }

    static std::wstring pipeNameFor(const std::wstring &instanceName)
    {
        return L"\\\\.\\pipe\\" + instanceName;
    }
    // The name used when another user holds pipeNameFor(instanceName).
    static std::wstring perUserPipeNameFor(const std::wstring &instanceName);

private:
    SendResult sendToHolder(std::string_view message);

    std::wstring m_pipeName;
    std::wstring m_perUserPipeName;
    std::wstring m_servedName;
    InstanceLockFile m_lock;
    ServerOwnerCheck m_ownerCheck;
    PipeServer m_server;
};

} // namespace win32
