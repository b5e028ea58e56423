#pragma once

#include "InstanceMutex.h"
#include "PipeServer.h"

#include <chrono>
#include <string>
#include <string_view>

namespace win32 {

// Is-single-instance and the launch pipe together, for one instance name: the per-user mutex
// decides which process is the first instance; the first serves "\\.\pipe\<instance name>",
// every later launch writes its message to it. Qt-free.
class InstanceGuardCore
{
public:
    enum class Outcome {
        first,         // this process holds the name (and serves the pipe if it could be made)
        forwarded,     // the running instance has read the message
        forwardFailed, // another instance runs but the message could not be handed over
    };

    explicit InstanceGuardCore(std::wstring instanceName);

    // Decides which of the three this launch is. While another instance holds the name but does
    // not serve its pipe yet (it may have won the race an instant ago), this keeps trying for up
    // to `patience`, and takes the name over if that instance ends meanwhile: however many
    // launches race, exactly one becomes first and the others reach it.
    // In the first instance `onMessage` then runs on the pipe's worker for each later launch.
    // If the mutex itself cannot be had, the process runs as first: a program without the guard
    // serves the user better than none.
    Outcome ensureSingleInstance(std::string_view message, PipeServer::MessageHandler onMessage,
                                 std::chrono::milliseconds patience = std::chrono::seconds(10));

    bool isServing() const { return m_server.isRunning(); }
    const std::wstring &pipeName() const { return m_pipeName; }

    static std::wstring pipeNameFor(const std::wstring &instanceName)
    {
        return L"\\\\.\\pipe\\" + instanceName;
    }

private:
    std::wstring m_pipeName;
    InstanceMutex m_mutex;
    PipeServer m_server;
};

} // namespace win32
