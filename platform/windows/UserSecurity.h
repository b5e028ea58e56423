#pragma once

// Identity and access checks for the per-user kernel objects of the single-instance guard.
// Qt-free, so that it is built and tested with mingw-w64 under Wine.

#include <memory>
#include <string>

namespace win32 {

struct LocalFreeDeleter
{
    void operator()(void *memory) const;
};

// A self-relative security descriptor (PSECURITY_DESCRIPTOR) allocated with LocalAlloc.
using SecurityDescriptor = std::unique_ptr<void, LocalFreeDeleter>;

// The SID of the user this process runs as, in its text form ("S-1-5-21-..."); empty on failure.
std::wstring currentUserSid();

// A descriptor whose protected DACL grants full access to the current user and to nobody else
// (not even to other members of the same groups). Null when it cannot be built.
SecurityDescriptor currentUserOnlyDescriptor();

// True when the process `processId` runs as the same user as this one. False when it runs as
// someone else or when that cannot be established (the process is gone or may not be queried).
bool runsAsCurrentUser(unsigned long processId);

} // namespace win32
