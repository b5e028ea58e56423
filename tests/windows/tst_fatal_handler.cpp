// The fatal handler in real child processes: one entry in the log, written from its prepared parts, and the
// process still ends as the problem ends it (the exception's code, or abort's exit code 3).
#include "TestHarness.h"
#include "VersionResource.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::wstring folderOfThisProgram()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, n);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::string utf8(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// Runs the helper with `mode` and its log at `log`; its exit code.
DWORD runHelper(const char *mode, const std::wstring &log)
{
    std::wstring command = L"\"" + folderOfThisProgram() + L"fatal_helper.exe\" ";
    command += std::wstring(mode, mode + std::strlen(mode)) + L" \"" + log + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0xFFFFFFFF;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

std::string readAll(const std::wstring &path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::wstring freshLogPath(const wchar_t *name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring path = std::wstring(temp) + name;
    DeleteFileW(path.c_str());
    return path;
}

int occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::string separator()
{
    std::string line;
    for (int i = 0; i < 56; ++i)
        line += "\xE2\x94\x80";
    return line;
}

void checkEntry(const std::string &text, const std::string &errorPattern)
{
    CHECK_DETAIL(occurrences(text, separator()) == 1, text);
    const std::regex entry(separator() + "\nwhen    : \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{6}\n"
                                         "version : 9\\.8\\.7\nwindows : Test Windows 1\nerror   : "
                           + errorPattern + "\n([^\n]+\n)+\n");
    CHECK_DETAIL(std::regex_match(text, entry), text);
}

} // namespace

TEST(accessViolationIsRecordedAndStillEndsTheProcess)
{
    const std::wstring log = freshLogPath(L"orlisk_fatal_access.log");
    const DWORD code = runHelper("access", log);
    CHECK_DETAIL(code == EXCEPTION_ACCESS_VIOLATION, std::to_string(code));
    checkEntry(readAll(log),
               "unhandled exception 0xC0000005 \\(access violation\\) at fatal_helper\\.exe\\+0x[0-9a-f]+");
    DeleteFileW(log.c_str());
}

TEST(abortIsRecordedOnce)
{
    const std::wstring log = freshLogPath(L"orlisk_fatal_abort.log");
    const DWORD code = runHelper("abort", log);
    CHECK_DETAIL(code == 3, std::to_string(code));
    checkEntry(readAll(log), "abort");
    DeleteFileW(log.c_str());

    // A problem another hook has written down already: the abort that ends it adds nothing.
    const DWORD again = runHelper("recorded", log);
    CHECK_DETAIL(again == 3, std::to_string(again));
    CHECK(readAll(log).empty());
    DeleteFileW(log.c_str());
}

// The version resource that CMake gives the executable, read back: the build number after "+" is kept
// here and cut by the program.
TEST(productVersionFromTheResource)
{
    CHECK(utf8(runningProductVersion()) == "2.3.4+build.7");
    CHECK(productVersionOf(L"C:\\does\\not\\exist.exe").empty());
}

TEST_MAIN()
