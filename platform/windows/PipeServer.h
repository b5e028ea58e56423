#pragma once

#include "SingleInstanceLimits.h"

#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace win32 {

// The first instance's end of the launch pipe. The pipe is inbound, the first and only instance
// of its name (so no other process can have created it beforehand or serve it alongside), open
// to the current user only and refused to clients on other machines. A worker thread of its own
// serves one client at a time for as long as the server runs: it waits for a client, reads one
// message until the client closes its end, disconnects it and waits for the next. Qt-free.
class PipeServer
{
public:
    // Runs on the worker thread with the bytes of each whole message.
    using MessageHandler = std::function<void(std::string message)>;

    PipeServer() = default;
    ~PipeServer();
    PipeServer(const PipeServer &) = delete;
    PipeServer &operator=(const PipeServer &) = delete;

    // `pipeName`: the full pipe path, "\\.\pipe\<name>". Messages longer than `maxMessageBytes`
    // are dropped. False when the pipe cannot be created, notably when a pipe of that name
    // exists already (another server, ours or anyone's); the server then does not run.
    bool start(const std::wstring &pipeName, MessageHandler handler,
               std::size_t maxMessageBytes = kMaxLaunchMessageBytes);

    // Ends the worker (a client being read is abandoned) and closes the pipe. Also done on
    // destruction. The handler is not called after stop() returns.
    void stop();

    bool isRunning() const { return m_pipe != nullptr; }

private:
    void serve();
    // Waits for the pending overlapped operation; false when the server is being stopped,
    // in which case the operation has been cancelled.
    bool waitForOperation(void *overlapped);

    void *m_pipe = nullptr;
    void *m_stopEvent = nullptr;
    std::thread m_worker;
    MessageHandler m_handler;
    std::size_t m_maxMessageBytes = kMaxLaunchMessageBytes;
};

} // namespace win32
