#pragma once

#include <string>

namespace win32 {

// A lock file beside the data: whoever has it open is the one instance on that data. It is held
// open for reading and writing with read sharing only, so a second holder's open fails with a
// sharing violation while anyone may still read it. The system closes it with its process,
// however the process ends, so a crashed instance never blocks the next start. Links and other
// reparse points are not followed: such a file is not a lock. Qt-free.
//
// The holder writes one line into it (a record, e.g. where it listens); readers read it at any time.
class InstanceLockFile
{
public:
    enum class State {
        held,          // this object holds the lock
        heldElsewhere, // another process (or object) holds it
        failed,        // the file could not be made or opened (error() says why)
    };

    explicit InstanceLockFile(std::wstring path);
    ~InstanceLockFile();
    InstanceLockFile(const InstanceLockFile &) = delete;
    InstanceLockFile &operator=(const InstanceLockFile &) = delete;

    // Tries to take the lock without waiting. May be called again after heldElsewhere, to take
    // over from an instance that has ended meanwhile. Once held, stays held.
    State tryAcquire();
    // The system error code of the last failed attempt.
    unsigned long error() const { return m_error; }

    // Replaces the record; only while held. False when it could not be written.
    bool writeRecord(const std::wstring &record);
    // The record in the lock file at `path` (the text before the line break), whoever holds it;
    // empty when there is none, it is still being written, or the file cannot be read.
    static std::wstring readRecord(const std::wstring &path);

    const std::wstring &path() const { return m_path; }

private:
    std::wstring m_path;
    void *m_handle = nullptr;
    unsigned long m_error = 0;
};

} // namespace win32
