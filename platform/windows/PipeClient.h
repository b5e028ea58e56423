#pragma once

#include <string>
#include <string_view>

namespace win32 {

enum class SendResult {
    sent,        // the server has read the whole message
    unavailable, // no server listens yet, or it stayed busy: worth trying again
    refused,     // the server is not this user's, the message is too long, or writing failed
};

// The later launch's end of the launch pipe. Opens `pipeName` for writing (waiting up to
// `busyWaitMs` while the server serves another client), checks that the server process runs as
// this user (a pipe of that name made by anyone else never sees the message), allows that
// process to bring its window to the foreground, writes the message in one write and waits
// until the server has read it. The client is opened with identification-only impersonation,
// so the server cannot act as this user. Qt-free.
SendResult sendPipeMessage(const std::wstring &pipeName, std::string_view message,
                           unsigned long busyWaitMs = 2000);

} // namespace win32
