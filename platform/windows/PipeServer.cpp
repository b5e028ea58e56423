#include "PipeServer.h"

#include "UserSecurity.h"

#include <windows.h>

namespace win32 {

PipeServer::~PipeServer()
{
    stop();
}

bool PipeServer::start(const std::wstring &pipeName, MessageHandler handler,
                       std::size_t maxMessageBytes)
{
    if (m_pipe)
        return false;
    SecurityDescriptor descriptor = currentUserOnlyDescriptor();
    if (!descriptor)
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor.get(), FALSE};
    const DWORD inBuffer = static_cast<DWORD>(maxMessageBytes);
    HANDLE pipe = CreateNamedPipeW(pipeName.c_str(),
                                   PIPE_ACCESS_INBOUND | FILE_FLAG_FIRST_PIPE_INSTANCE
                                       | FILE_FLAG_OVERLAPPED,
                                   PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT
                                       | PIPE_REJECT_REMOTE_CLIENTS,
                                   1, 0, inBuffer, 0, &attributes);
    if (pipe == INVALID_HANDLE_VALUE)
        return false;
    // The first-instance flag already refuses a name that exists; Wine ignores that flag, so the
    // instance count confirms that nobody else serves this name before the pipe is used.
    DWORD instances = 0;
    if (!GetNamedPipeHandleStateW(pipe, nullptr, &instances, nullptr, nullptr, nullptr, 0)
        || instances != 1) {
        CloseHandle(pipe);
        return false;
    }
    m_stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!m_stopEvent) {
        CloseHandle(pipe);
        return false;
    }
    m_pipe = pipe;
    m_handler = std::move(handler);
    m_maxMessageBytes = maxMessageBytes;
    m_worker = std::thread([this] { serve(); });
    return true;
}

void PipeServer::stop()
{
    if (!m_pipe)
        return;
    SetEvent(m_stopEvent);
    if (m_worker.joinable())
        m_worker.join();
    CloseHandle(m_pipe);
    CloseHandle(m_stopEvent);
    m_pipe = nullptr;
    m_stopEvent = nullptr;
    m_handler = nullptr;
}

bool PipeServer::waitForOperation(void *overlappedPointer)
{
    auto *overlapped = static_cast<OVERLAPPED *>(overlappedPointer);
    const HANDLE events[] = {overlapped->hEvent, m_stopEvent};
    if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0)
        return true;
    CancelIo(m_pipe);
    DWORD ignored = 0;
    GetOverlappedResult(m_pipe, overlapped, &ignored, TRUE); // the cancelled operation ends
    return false;
}

void PipeServer::serve()
{
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return;

    bool stopping = false;
    while (!stopping) {
        // Wait for a client. One that connected before this call shows as ERROR_PIPE_CONNECTED,
        // one that connected and closed already as ERROR_NO_DATA (what it wrote is still read).
        ResetEvent(overlapped.hEvent);
        DWORD error = ConnectNamedPipe(m_pipe, &overlapped) ? ERROR_SUCCESS : GetLastError();
        if (error == ERROR_IO_PENDING) {
            if (!waitForOperation(&overlapped))
                break;
            DWORD ignored = 0;
            error = GetOverlappedResult(m_pipe, &overlapped, &ignored, FALSE) ? ERROR_SUCCESS
                                                                             : GetLastError();
        }
        if (error != ERROR_SUCCESS && error != ERROR_PIPE_CONNECTED && error != ERROR_NO_DATA) {
            DisconnectNamedPipe(m_pipe);
            // Not a client: do not spin on a pipe that keeps failing.
            stopping = WaitForSingleObject(m_stopEvent, 100) == WAIT_OBJECT_0;
            continue;
        }

        // Read until the client closes its end; the message is everything it wrote.
        std::string message;
        bool whole = false;
        char chunk[4096];
        for (;;) {
            ResetEvent(overlapped.hEvent);
            DWORD count = 0;
            BOOL ok = ReadFile(m_pipe, chunk, sizeof(chunk), &count, &overlapped);
            if (!ok && GetLastError() == ERROR_IO_PENDING) {
                if (!waitForOperation(&overlapped)) {
                    stopping = true;
                    break;
                }
                ok = GetOverlappedResult(m_pipe, &overlapped, &count, FALSE);
            }
            if (!ok) {
                whole = GetLastError() == ERROR_BROKEN_PIPE; // the client closed: end of message
                break;
            }
            if (message.size() + count > m_maxMessageBytes)
                break; // too long: dropped, and the client is cut off
            message.append(chunk, count);
        }
        DisconnectNamedPipe(m_pipe);
        if (whole && !stopping)
            m_handler(std::move(message));
    }
    CloseHandle(overlapped.hEvent);
}

} // namespace win32
