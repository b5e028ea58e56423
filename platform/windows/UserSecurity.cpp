/*
 * Answers who a process runs as and builds access rules from that answer. Both rest on reading the
 * user block of a process token: one path turns the SID into text and then into a security
 * descriptor, the other compares the SIDs of two processes. Any failing step gives an empty, null
 * or false result, so a caller never gets a partial one.
 */
#include "UserSecurity.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

namespace win32 {

void LocalFreeDeleter::operator()(void *memory) const
{
    if (memory)
        LocalFree(memory);
}

namespace {

struct HandleCloser
{
    void operator()(HANDLE handle) const
    {
        if (handle && handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// The TOKEN_USER block of a process's primary token; empty when it cannot be read.
std::vector<unsigned char> tokenUser(HANDLE process)
{
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken))
        return {};
    const UniqueHandle token(rawToken);
    DWORD size = 0;
    // This first call is expected to fail; it only reports the size needed, since a SID's length
    // varies.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size == 0)
        return {};
    std::vector<unsigned char> buffer(size);
    if (!GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size))
        return {};
    return buffer;
}

// The returned SID points into the block, so it is valid only while that vector lives and is not
// resized.
PSID userSidOf(std::vector<unsigned char> &tokenUserBlock)
{
    return reinterpret_cast<TOKEN_USER *>(tokenUserBlock.data())->User.Sid;
}

} // namespace

std::wstring currentUserSid()
{
    std::vector<unsigned char> self = tokenUser(GetCurrentProcess());
    if (self.empty())
        return {};
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(userSidOf(self), &text))
        return {};
    std::wstring result(text);
    // The converted text is allocated by the system with LocalAlloc, so it is copied into the
    // string before being released here.
    LocalFree(text);
    return result;
}

SecurityDescriptor currentUserOnlyDescriptor()
{
    const std::wstring sid = currentUserSid();
    if (sid.empty())
        return nullptr;
    // P: protected, so no inherited entry widens it; one entry: generic all for this user.
    const std::wstring sddl = L"D:P(A;;GA;;;" + sid + L")";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return nullptr;
    return SecurityDescriptor(descriptor);
}

bool runsAsCurrentUser(unsigned long processId)
{
    // The limited query right is enough to open the token for reading, and asks for less than full
    // query access.
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process)
        return false;
    std::vector<unsigned char> other = tokenUser(process.get());
    std::vector<unsigned char> self = tokenUser(GetCurrentProcess());
    if (other.empty() || self.empty())
        return false;
    return EqualSid(userSidOf(other), userSidOf(self)) != FALSE;
}

} // namespace win32
