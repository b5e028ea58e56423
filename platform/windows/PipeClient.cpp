#include "PipeClient.h"

#include "SingleInstanceLimits.h"
#include "UserSecurity.h"

#include <windows.h>

namespace win32 {

bool serverRunsAsCurrentUser(const std::wstring &, void *pipe)
{
    ULONG serverProcessId = 0;
    return GetNamedPipeServerProcessId(pipe, &serverProcessId) && runsAsCurrentUser(serverProcessId);
}

SendResult sendPipeMessage(const std::wstring &pipeName, std::string_view message,
                           unsigned long busyWaitMs, const ServerOwnerCheck &ownerCheck)
{
    if (message.size() > kMaxLaunchMessageBytes)
        return SendResult::refused;

    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 2; ++attempt) {
        pipe = CreateFileW(pipeName.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                           OPEN_EXISTING, SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            break;
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            return SendResult::refused; // a pipe of that name that is not open to us
        if (error != ERROR_PIPE_BUSY || attempt == 1 || !WaitNamedPipeW(pipeName.c_str(), busyWaitMs))
            return SendResult::unavailable;
    }
    if (pipe == INVALID_HANDLE_VALUE)
        return SendResult::unavailable;

    SendResult result = SendResult::refused;
    if (ownerCheck(pipeName, pipe)) {
        // The launch that the user just made may pass the foreground on to the running instance.
        ULONG serverProcessId = 0;
        if (GetNamedPipeServerProcessId(pipe, &serverProcessId))
            AllowSetForegroundWindow(serverProcessId);
        DWORD written = 0;
        const BOOL ok = WriteFile(pipe, message.data(), static_cast<DWORD>(message.size()),
                                  &written, nullptr);
        // Returns once the server has read everything, so closing cannot cut the message short.
        if (ok && written == message.size() && FlushFileBuffers(pipe))
            result = SendResult::sent;
    }
    CloseHandle(pipe);
    return result;
}

} // namespace win32
