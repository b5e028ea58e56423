#include "InstanceGuardCore.h"

#include "PipeClient.h"

#include <thread>

namespace win32 {

InstanceGuardCore::InstanceGuardCore(std::wstring instanceName)
    : m_pipeName(pipeNameFor(instanceName))
    , m_mutex(InstanceMutex::perUserObjectName(instanceName))
{
}

InstanceGuardCore::Outcome InstanceGuardCore::ensureSingleInstance(
    std::string_view message, PipeServer::MessageHandler onMessage,
    std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (m_mutex.tryAcquire() != InstanceMutex::State::heldElsewhere) {
            // Without the pipe (its name taken by someone else) the program runs on all the
            // same, only without hearing of later launches.
            m_server.start(m_pipeName, std::move(onMessage));
            return Outcome::first;
        }
        switch (sendPipeMessage(m_pipeName, message)) {
        case SendResult::sent:
            return Outcome::forwarded;
        case SendResult::refused:
            return Outcome::forwardFailed;
        case SendResult::unavailable:
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return Outcome::forwardFailed;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace win32
