// Is-single-instance: the per-user mutex between threads, and whole launches racing as processes.

#include "InstanceGuardCore.h"
#include "InstanceMutex.h"
#include "ModuleFileName.h"
#include "TestHarness.h"

#include <windows.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <thread>

namespace {

std::wstring uniqueInstanceName(const wchar_t *purpose)
{
    return L"orlisk_focus_test_" + std::wstring(purpose) + L"_" + std::to_wstring(GetCurrentProcessId());
}

win32::InstanceMutex::State acquireOnOtherThread(const std::wstring &objectName)
{
    win32::InstanceMutex::State state{};
    std::thread([&] { state = win32::InstanceMutex(objectName).tryAcquire(); }).join();
    return state;
}

std::wstring siblingPath(const std::wstring &fileName)
{
    const std::wstring self = win32::moduleFileName();
    return self.substr(0, self.find_last_of(L'\\') + 1) + fileName;
}

std::string toUtf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size, nullptr,
                        nullptr);
    return result;
}

} // namespace

TEST(theNameIsPerUser)
{
    const std::wstring name = win32::InstanceMutex::perUserObjectName(L"orlisk_focus_single_instance");
    CHECK(name.rfind(L"Local\\orlisk_focus_single_instance.S-1-", 0) == 0);
}

TEST(onlyOneHolderAtATime)
{
    const std::wstring objectName = win32::InstanceMutex::perUserObjectName(uniqueInstanceName(L"one"));
    {
        win32::InstanceMutex first(objectName);
        CHECK(first.tryAcquire() == win32::InstanceMutex::State::held);
        CHECK(first.tryAcquire() == win32::InstanceMutex::State::held);
        CHECK(acquireOnOtherThread(objectName) == win32::InstanceMutex::State::heldElsewhere);
    }
    CHECK(acquireOnOtherThread(objectName) == win32::InstanceMutex::State::held);
}

TEST(aHolderThatEndsWithoutReleasingHandsTheNameOn)
{
    const std::wstring objectName = win32::InstanceMutex::perUserObjectName(uniqueInstanceName(L"abandoned"));
    win32::InstanceMutex waiting(objectName);
    // The holder's thread ends while it still owns the mutex, as a crashed instance would; the
    // holder object is left alive (and leaked) so nothing releases it on the way.
    win32::InstanceMutex *leaked = new win32::InstanceMutex(objectName);
    win32::InstanceMutex::State holderState{};
    std::thread([&] { holderState = leaked->tryAcquire(); }).join();
    CHECK(holderState == win32::InstanceMutex::State::held);
    CHECK(waiting.tryAcquire() == win32::InstanceMutex::State::held);
}

TEST(racingLaunchesLeaveExactlyOneInstanceThatHearsAllOthers)
{
    constexpr int launches = 32;
    const std::wstring instanceName = uniqueInstanceName(L"race");
    const std::wstring helper = siblingPath(L"win_guard_helper.exe");
    wchar_t tempFolder[MAX_PATH + 1] = {};
    REQUIRE(GetTempPathW(MAX_PATH + 1, tempFolder) > 0);
    const std::wstring outputPath = std::wstring(tempFolder) + instanceName + L".txt";
    DeleteFileW(outputPath.c_str());

    std::vector<PROCESS_INFORMATION> processes;
    std::set<std::string> expected;
    for (int i = 0; i < launches; ++i) {
        // Each launch carries a non-ASCII argument of its own: "launch é <i>".
        const std::wstring argument = L"launch \u00e9 " + std::to_wstring(i);
        expected.insert("[\"" + toUtf8(argument) + "\"]");
        std::wstring commandLine = L"\"" + helper + L"\" " + instanceName + L" "
            + std::to_wstring(launches - 1) + L" \"" + outputPath + L"\" \"" + argument + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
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

    FILE *output = _wfopen(outputPath.c_str(), L"rb");
    REQUIRE(output != nullptr);
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof(chunk), output)) > 0;)
        text.append(chunk, n);
    std::fclose(output);
    std::set<std::string> received;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        CHECK_DETAIL(received.insert(line).second, "received twice: " + line);
    DeleteFileW(outputPath.c_str());
    CHECK(received.size() == std::size_t(launches - 1));
    // Every launch but the first one's own reached the first instance.
    int unknown = 0;
    for (const std::string &message : received)
        unknown += expected.count(message) == 0;
    CHECK(unknown == 0);
}

TEST_MAIN()
