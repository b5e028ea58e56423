// A launch of the program reduced to its single-instance guard, for the race test.
//
//   win_guard_helper <instance name> <lock file> <launches to wait for> <output file> <argument>
//
// Sends ["<argument>"] to the running instance and exits 0 (1 when that failed, 4 when the lock
// could not be taken), or, as the first instance, waits for the given number of launches, writes
// each message on a line of the output file and exits 10. With 0 launches to wait for, the first
// instance waits until it is killed.

#include "InstanceGuardCore.h"

#include <windows.h>

#include <shellapi.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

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

int main()
{
    int argc = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 6)
        return 2;
    const std::wstring instanceName = argv[1];
    const std::wstring lockPath = argv[2];
    const int expected = std::stoi(argv[3]);
    const std::wstring outputPath = argv[4];
    const std::string message = "[\"" + toUtf8(argv[5]) + "\"]";
    LocalFree(argv);

    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> received;

    win32::InstanceGuardCore guard(instanceName, lockPath);
    const auto outcome = guard.ensureSingleInstance(message, [&](std::string launch) {
        std::lock_guard lock(mutex);
        received.push_back(std::move(launch));
        arrived.notify_all();
    });
    if (outcome == win32::InstanceGuardCore::Outcome::forwarded)
        return 0;
    if (outcome == win32::InstanceGuardCore::Outcome::forwardFailed)
        return 1;
    if (outcome == win32::InstanceGuardCore::Outcome::lockFailed)
        return 4;
    if (expected == 0) {
        Sleep(INFINITE);
        return 10;
    }

    std::unique_lock lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(60),
                     [&] { return received.size() >= std::size_t(expected); });
    FILE *output = _wfopen(outputPath.c_str(), L"wb");
    if (!output)
        return 3;
    for (const std::string &launch : received) {
        std::fwrite(launch.data(), 1, launch.size(), output);
        std::fputc('\n', output);
    }
    std::fclose(output);
    return 10;
}
