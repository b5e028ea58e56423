// Is-single-instance: the lock file beside the data between objects and processes, the pipe
// names a first instance serves, and whole launches racing as processes.

#include "InstanceGuardCore.h"
#include "InstanceLockFile.h"
#include "ModuleFileName.h"
#include "TestHarness.h"

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace {

// Within one process the same purpose gives the same name each time: "lock" in process 1234 gives
// "orlisk_focus_test_lock_1234". Tests therefore need a purpose of their own to keep their locks
// and pipes apart.
std::wstring uniqueInstanceName(const wchar_t *purpose)
{
    return L"orlisk_focus_test_" + std::wstring(purpose) + L"_" + std::to_wstring(GetCurrentProcessId());
}

// The extra character leaves room for the terminating zero after the longest path GetTempPathW
// returns. The result ends with a backslash.
std::wstring tempFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, folder);
    return folder;
}

// Deletes what an earlier run may have left, so the record starts out empty. Call it before
// anything in the test opens the lock, and pass the returned path on.
std::wstring lockPathFor(const std::wstring &instanceName)
{
    const std::wstring path = tempFolder() + instanceName + L".lock";
    DeleteFileW(path.c_str());
    return path;
}

// The + 1 keeps the backslash: "C:\t\a.exe" with "b.exe" gives "C:\t\b.exe".
std::wstring siblingPath(const std::wstring &fileName)
{
    const std::wstring self = win32::moduleFileName();
    return self.substr(0, self.find_last_of(L'\\') + 1) + fileName;
}

// The first call only measures, the second fills. With the length given explicitly no terminating
// zero is counted, so the string holds just the text: "é" gives two bytes. An empty text gives an
// empty string.
std::string toUtf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

// Collects what a server's worker hands over.
class Inbox
{
public:
    // The returned handler keeps a pointer to this inbox, so the inbox must outlive the server
    // that calls it. The tests declare the inbox before the server or guard, which makes it the
    // last to be destroyed.
    win32::PipeServer::MessageHandler handler()
    {
        return [this](std::string message) {
            // A client that finds the server is not its own closes without writing. Were that kept
            // as a message, it would stand in front of the marker by which the tests prove that
            // nothing was written.
            if (message.empty())
                return; // a client that connected and wrote nothing
            std::lock_guard lock(m_mutex);
            m_messages.push_back(std::move(message));
            m_arrived.notify_all();
        };
    }

    // The next message, or nothing within a bound far beyond any real delay.
    std::optional<std::string> next()
    {
        std::unique_lock lock(m_mutex);
        // The condition is tested before the first wait too, so a message that came in before this
        // call is found at once.
        if (!m_arrived.wait_for(lock, std::chrono::seconds(20), [this] { return !m_messages.empty(); }))
            return std::nullopt;
        std::string message = std::move(m_messages.front());
        m_messages.pop_front();
        return message;
    }

private:
    // Guards m_messages, which the server's worker fills while the test's thread takes from it.
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<std::string> m_messages;
};

// Under Wine every process runs as one user; this owner query plays a system where the usual pipe
// name is held by somebody else.
bool usualNameIsSomeoneElses(const std::wstring &name, void *)
{
    // True means that the server belongs to another user. A guard given this query must pass over
    // the usual name and accept the one that carries the SID.
    return name.find(L".S-1-") != std::wstring::npos; // only the per-user name (…name.S-1-…) is ours
}

} // namespace

TEST(theLockHasOneHolderAtATimeAndStaysReadable)
{
    const std::wstring path = lockPathFor(uniqueInstanceName(L"lock"));
    {
        win32::InstanceLockFile first(path);
        CHECK(first.tryAcquire() == win32::InstanceLockFile::State::held);
        // Asking again while holding the lock is answered with held; the object does not shut
        // itself out.
        CHECK(first.tryAcquire() == win32::InstanceLockFile::State::held);
        CHECK(first.writeRecord(L"\\\\.\\pipe\\somewhere"));
        // Read while the lock is held, as a later launch has to do to learn where to send its
        // message.
        CHECK(win32::InstanceLockFile::readRecord(path) == L"\\\\.\\pipe\\somewhere");
        // Shorter than the record before it, so a write that left the old tail in place would read
        // back as more than "x".
        CHECK(first.writeRecord(L"x"));
        CHECK(win32::InstanceLockFile::readRecord(path) == L"x"); // replaced, not appended

        // The lock lies between objects, not just between processes: a second one in this same
        // process is shut out too.
        win32::InstanceLockFile second(path);
        CHECK(second.tryAcquire() == win32::InstanceLockFile::State::heldElsewhere);
    }
    // Leaving the scope has destroyed the holder without any explicit release, and the file it
    // leaves behind is no obstacle.
    win32::InstanceLockFile next(path);
    CHECK(next.tryAcquire() == win32::InstanceLockFile::State::held);
}

TEST(aKilledHolderLeavesNoLockBehind)
{
    const std::wstring instanceName = uniqueInstanceName(L"killed");
    const std::wstring lockPath = lockPathFor(instanceName);
    const std::wstring helper = siblingPath(L"win_guard_helper.exe");
    // CreateProcessW may write into its command line, so this is a modifiable string passed by
    // data(). Paths are quoted because the temporary folder or the helper's folder may contain
    // spaces.
    std::wstring commandLine = L"\"" + helper + L"\" " + instanceName + L" \"" + lockPath + L"\" 0 \""
        + tempFolder() + instanceName + L".txt\" first";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    REQUIRE(CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           nullptr, &startup, &process));
    CloseHandle(process.hThread);
    // The holder notes the pipe it serves once it holds the lock and serves.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // An empty record means that the holder is not ready yet. The time limit ends the loop if the
    // helper never gets there, and the check after it then reports the failure.
    while (win32::InstanceLockFile::readRecord(lockPath).empty() && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    CHECK(win32::InstanceLockFile::readRecord(lockPath) == win32::InstanceGuardCore::pipeNameFor(instanceName));
    {
        // The scope ends this attempt before the holder is killed, so that it cannot be what
        // stands in the way of the last attempt.
        win32::InstanceLockFile meanwhile(lockPath);
        CHECK(meanwhile.tryAcquire() == win32::InstanceLockFile::State::heldElsewhere);
    }
    // TerminateProcess gives the helper no chance to run its own clean-up, so only the system can
    // let go of the lock. It returns before the process has ended, hence the wait before the next
    // attempt.
    TerminateProcess(process.hProcess, 9);
    CHECK(WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0);
    CloseHandle(process.hProcess);
    win32::InstanceLockFile next(lockPath);
    CHECK(next.tryAcquire() == win32::InstanceLockFile::State::held);
}

TEST(aNameAnotherUserHoldsGivesWayToThePerUserName)
{
    const std::wstring instanceName = uniqueInstanceName(L"taken");
    const std::wstring lockPath = lockPathFor(instanceName);
    const std::wstring usual = win32::InstanceGuardCore::pipeNameFor(instanceName);
    const std::wstring perUser = win32::InstanceGuardCore::perUserPipeNameFor(instanceName);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix:
    // the per-user name is the usual one followed by the user's SID.
    CHECK(perUser.rfind(usual + L".S-1-", 0) == 0);

    // Somebody else serves the usual name.
    Inbox foreign;
    win32::PipeServer squatter;
    // Has to serve before the guard starts, otherwise the guard would find the usual name free.
    REQUIRE(squatter.start(usual, foreign.handler()));

    Inbox inbox;
    win32::InstanceGuardCore first(instanceName, lockPath, usualNameIsSomeoneElses);
    REQUIRE(first.ensureSingleInstance("[]", inbox.handler()) == win32::InstanceGuardCore::Outcome::first);
    CHECK(first.servedPipeName() == perUser);
    // The record must carry the name really served; a later launch that went by the usual name
    // would reach the other server.
    CHECK(win32::InstanceLockFile::readRecord(lockPath) == perUser);

    win32::InstanceGuardCore later(instanceName, lockPath, usualNameIsSomeoneElses);
    // The empty handler is enough for a launch that forwards its message, since it does not become
    // the server.
    CHECK(later.ensureSingleInstance("[\"later\"]", {}) == win32::InstanceGuardCore::Outcome::forwarded);
    CHECK(inbox.next() == std::optional<std::string>("[\"later\"]"));

    // Nothing went to the other user's pipe: the first thing it ever receives is this marker.
    CHECK(win32::sendPipeMessage(usual, "[\"marker\"]") == win32::SendResult::sent);
    CHECK(foreign.next() == std::optional<std::string>("[\"marker\"]"));
}

TEST(beforeTheHolderNotesItsNameBothNamesAreTriedAndOnlyOursIsWritten)
{
    const std::wstring instanceName = uniqueInstanceName(L"unnoted");
    const std::wstring lockPath = lockPathFor(instanceName);
    const std::wstring usual = win32::InstanceGuardCore::pipeNameFor(instanceName);
    const std::wstring perUser = win32::InstanceGuardCore::perUserPipeNameFor(instanceName);

    // A holder that serves the per-user name and has noted nothing yet; the usual name is someone else's.
    win32::InstanceLockFile holder(lockPath);
    // The lock is taken but writeRecord is not called, which reproduces the moment between a first
    // instance getting the lock and noting its pipe. The later launch finds an empty record and
    // has to work out the name itself.
    REQUIRE(holder.tryAcquire() == win32::InstanceLockFile::State::held);
    Inbox foreign;
    win32::PipeServer squatter;
    REQUIRE(squatter.start(usual, foreign.handler()));
    Inbox inbox;
    win32::PipeServer ours;
    REQUIRE(ours.start(perUser, inbox.handler()));

    win32::InstanceGuardCore later(instanceName, lockPath, usualNameIsSomeoneElses);
    // The usual name does answer here, so connecting is not enough: the owner query must turn the
    // launch away from it and on to the per-user name.
    CHECK(later.ensureSingleInstance("[\"later\"]", {}) == win32::InstanceGuardCore::Outcome::forwarded);
    CHECK(inbox.next() == std::optional<std::string>("[\"later\"]"));
    CHECK(win32::sendPipeMessage(usual, "[\"marker\"]") == win32::SendResult::sent);
    CHECK(foreign.next() == std::optional<std::string>("[\"marker\"]"));
}

TEST(aHolderThatCannotBeReachedIsReportedNotJoined)
{
    const std::wstring instanceName = uniqueInstanceName(L"silent");
    const std::wstring lockPath = lockPathFor(instanceName);
    win32::InstanceLockFile holder(lockPath); // holds the lock, serves nothing
    REQUIRE(holder.tryAcquire() == win32::InstanceLockFile::State::held);
    win32::InstanceGuardCore later(instanceName, lockPath);
    // The short limit replaces the default one, as no server will ever turn up. While the lock is
    // held elsewhere, a failed delivery must not turn this launch into a second first instance.
    CHECK(later.ensureSingleInstance("[]", {}, std::chrono::milliseconds(200))
          == win32::InstanceGuardCore::Outcome::forwardFailed);
    CHECK(!later.isServing());
}

TEST(aLockThatCannotBeOpenedIsReported)
{
    // A folder in the lock file's place.
    const std::wstring path = tempFolder() + uniqueInstanceName(L"folder") + L".lock";
    // A folder cannot be opened as a lock file, so the failure is of another kind than a lock held
    // by someone else, and the two outcomes must stay distinct.
    REQUIRE(CreateDirectoryW(path.c_str(), nullptr));
    win32::InstanceGuardCore guard(uniqueInstanceName(L"folder"), path);
    CHECK(guard.ensureSingleInstance("[]", {}, std::chrono::milliseconds(200))
          == win32::InstanceGuardCore::Outcome::lockFailed);
    CHECK(!guard.isServing());
    RemoveDirectoryW(path.c_str());
}

TEST(racingLaunchesLeaveExactlyOneInstanceThatHearsAllOthers)
{
    constexpr int launches = 32;
    const std::wstring instanceName = uniqueInstanceName(L"race");
    const std::wstring helper = siblingPath(L"win_guard_helper.exe");
    const std::wstring lockPath = lockPathFor(instanceName);
    const std::wstring outputPath = tempFolder() + instanceName + L".txt";
    // Lines from an earlier run with the same process id would be counted as messages of this one.
    DeleteFileW(outputPath.c_str());

    std::vector<PROCESS_INFORMATION> processes;
    std::set<std::string> expected;
    for (int i = 0; i < launches; ++i) {
        // Each launch carries a non-ASCII argument of its own: "launch é <i>".
        const std::wstring argument = L"launch \u00e9 " + std::to_wstring(i);
        // The message as the first instance should receive it, a JSON array in UTF-8. For i = 3 it
        // is ["launch é 3"], with é as the bytes C3 A9.
        expected.insert("[\"" + toUtf8(argument) + "\"]");
        std::wstring commandLine = L"\"" + helper + L"\" " + instanceName + L" \"" + lockPath + L"\" "
            + std::to_wstring(launches - 1) + L" \"" + outputPath + L"\" \"" + argument + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        // The processes are started without waiting for one another, so that several can reach for
        // the lock at the same moment.
        REQUIRE(CreateProcessW(helper.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &startup, &process));
        CloseHandle(process.hThread);
        processes.push_back(process);
    }

    int firsts = 0;
    int forwarded = 0;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        // A bound only against a hang; the first instance gives up by itself after 60 s.
        CHECK(WaitForSingleObject(processes[i].hProcess, 90000) == WAIT_OBJECT_0);
        DWORD exitCode = 0;
        GetExitCodeProcess(processes[i].hProcess, &exitCode);
        CloseHandle(processes[i].hProcess);
        // The helper tells its role by its exit code: 10 for the first instance, 0 for a launch
        // that forwarded its arguments. Anything else is a failure, including the code of a
        // process still running after the wait.
        if (exitCode == 10) {
            ++firsts;
        } else if (exitCode == 0) {
            ++forwarded;
        } else {
            CHECK_DETAIL(false, "launch exited with " + std::to_string(exitCode));
        }
    }
    CHECK(firsts == 1);
    CHECK(forwarded == launches - 1);

    // Read only after all the processes have ended, so the file is no longer being written. Binary
    // mode keeps the UTF-8 bytes as they are.
    FILE *output = _wfopen(outputPath.c_str(), L"rb");
    REQUIRE(output != nullptr);
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof(chunk), output)) > 0;)
        text.append(chunk, n);
    std::fclose(output);
    std::set<std::string> received;
    std::istringstream lines(text);
    // One message per line. insert() reports false for a line already in the set, which shows a
    // message delivered twice; the set's size alone would hide it.
    for (std::string line; std::getline(lines, line);)
        CHECK_DETAIL(received.insert(line).second, "received twice: " + line);
    DeleteFileW(outputPath.c_str());
    CHECK(received.size() == std::size_t(launches - 1));
    // Every launch but the first one's own reached the first instance.
    int unknown = 0;
    // The expected set holds all 32 launches and the received one 31. If none of the 31 is
    // unknown, exactly one launch is missing, the one that became first and had nobody to send to.
    for (const std::string &message : received)
        unknown += expected.count(message) == 0;
    CHECK(unknown == 0);
}

TEST_MAIN()
