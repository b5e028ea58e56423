#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace win32 {

enum class SendResult {
    sent,        // the server has read the whole message
    unavailable, // no server listens yet, or it stayed busy: worth trying again
    refused,     // the server is not this user's, the message is too long, or writing failed
};

// Tells whether the server end of a connected pipe (`pipe`, a HANDLE, opened under `pipeName`)
// belongs to this user. The system's answer is serverRunsAsCurrentUser; tests give their own,
// since under Wine every process runs as one user.
using ServerOwnerCheck = std::function<bool(const std::wstring &pipeName, void *pipe)>;

// True when the process serving `pipe` runs as the user this process runs as (its process ID from
// GetNamedPipeServerProcessId, its token's user compared with ours). False when it runs as
// someone else or when that cannot be established.
bool serverRunsAsCurrentUser(const std::wstring &pipeName, void *pipe);

// The later launch's end of the launch pipe. Opens `pipeName` for writing (waiting up to
// `busyWaitMs` while the server serves another client), checks with `ownerCheck` that the server
// belongs to this user before anything is written (a pipe of that name made by anyone else never
// sees the message), allows that process to bring its window to the foreground, writes the
// message in one write and waits until the server has read it. The client is opened with
// identification-only impersonation, so the server cannot act as this user. Qt-free.
SendResult sendPipeMessage(const std::wstring &pipeName, std::string_view message,
                           unsigned long busyWaitMs = 2000,
                           const ServerOwnerCheck &ownerCheck = serverRunsAsCurrentUser);

} // namespace win32
