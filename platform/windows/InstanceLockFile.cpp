/*
 * Uses the sharing mode of an open handle as the lock: tryAcquire keeps the handle it opened,
 * writeRecord writes through it, and the destructor closes it, which gives the lock up. readRecord
 * needs no object and opens the file by path, so it works while another process holds the lock.
 * The file is not deleted on release; its mere existence does not mean that the lock is held.
 */
#include "InstanceLockFile.h"

#include <windows.h>

namespace win32 {

namespace {

constexpr DWORD kMaxRecordBytes = 2048;

bool isPlainFile(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileInformationByHandle(file, &info)
        && (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

} // namespace

InstanceLockFile::InstanceLockFile(std::wstring path)
    : m_path(std::move(path))
{
}

InstanceLockFile::~InstanceLockFile()
{
    if (m_handle)
        CloseHandle(m_handle);
}

InstanceLockFile::State InstanceLockFile::tryAcquire()
{
    if (m_handle)
        return State::held;
    HANDLE file = CreateFileW(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        m_error = GetLastError();
        return m_error == ERROR_SHARING_VIOLATION ? State::heldElsewhere : State::failed;
    }
    if (!isPlainFile(file)) {
        CloseHandle(file);
        m_error = ERROR_CANT_ACCESS_FILE;
        return State::failed;
    }
    m_handle = file;
    return State::held;
}

bool InstanceLockFile::writeRecord(const std::wstring &record)
{
    if (!m_handle)
        return false;
    const std::wstring line = record + L"\n";
    const auto bytes = static_cast<DWORD>(line.size() * sizeof(wchar_t));
    LARGE_INTEGER start{};
    DWORD written = 0;
    // Emptied before writing, so that a shorter record leaves no tail of the old one; a reader in
    // between finds no line break and gets an empty record.
    return SetFilePointerEx(m_handle, start, nullptr, FILE_BEGIN) && SetEndOfFile(m_handle)
        && WriteFile(m_handle, line.data(), bytes, &written, nullptr) && written == bytes
        && FlushFileBuffers(m_handle);
}

std::wstring InstanceLockFile::readRecord(const std::wstring &path)
{
    // Write sharing is needed because the holder has the file open for writing; without it this
    // open would fail while the lock is held.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::wstring text;
    if (isPlainFile(file)) {
        text.resize(kMaxRecordBytes / sizeof(wchar_t));
        DWORD count = 0;
        // Reads at most 2048 bytes, 1024 characters; a line whose break lies beyond that reads as
        // empty.
        if (ReadFile(file, text.data(), kMaxRecordBytes, &count, nullptr))
            text.resize(count / sizeof(wchar_t));
        else
            text.clear();
    }
    CloseHandle(file);
    const std::size_t end = text.find(L'\n');
    return end == std::wstring::npos ? std::wstring() : text.substr(0, end);
}

} // namespace win32
