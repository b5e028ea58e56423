// The sound player's command lines, started for real: each one the PowerShell back end builds
// (player_commands.txt, kept current by the sound tests) goes through CreateProcessW to a stand-in
// that writes back the arguments it received. The script argument must arrive byte for byte and
// decode to exactly the script.

#include "../../sound/PowerShellEncoding.h"
#include "ModuleFileName.h"
#include "TestHarness.h"

#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring toWide(const std::string &text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

std::string readFile(const std::wstring &path)
{
    std::string text;
    FILE *file = _wfopen(path.c_str(), L"rb");
    if (!file)
        return text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof(chunk), file)) > 0;)
        text.append(chunk, n);
    std::fclose(file);
    return text;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The fixture's path as given at build time; a path of the Linux host is reached through Wine's Z: drive.
std::wstring fixturePath()
{
    std::wstring path = toWide(PLAYER_COMMANDS);
    if (!path.empty() && path.front() == L'/')
        path = L"Z:" + path;
    for (wchar_t &c : path)
        if (c == L'/')
            c = L'\\';
    return path;
}

// The command line Qt's QProcess builds on Windows from a program and its arguments: the program in
// quotes when it has a blank; each argument's double quotes escaped (their backslashes doubled), and
// the argument quoted when empty or holding a blank or tab.
std::wstring commandLine(const std::wstring &program, const std::vector<std::wstring> &arguments)
{
    std::wstring line = program.find(L' ') != std::wstring::npos ? L"\"" + program + L"\"" : program;
    for (std::wstring argument : arguments) {
        std::wstring escaped;
        std::size_t backslashes = 0;
        for (const wchar_t c : argument) {
            if (c == L'\\') {
                ++backslashes;
            } else {
                if (c == L'"')
                    escaped.append(backslashes + 1, L'\\');
                backslashes = 0;
            }
            escaped += c;
        }
        argument = escaped;
        if (argument.empty() || argument.find_first_of(L" \t") != std::wstring::npos) {
            std::size_t end = argument.size();
            while (end > 0 && argument[end - 1] == L'\\')
                --end;
            argument.insert(end, L"\"");
            argument.insert(0, L"\"");
        }
        line += L" " + argument;
    }
    return line;
}

} // namespace

TEST(everyPlayerCommandLineArrivesUnchanged)
{
    const std::vector<std::string> fixture = lines(readFile(fixturePath()));
    REQUIRE(fixture.size() >= 2 && fixture.size() % 2 == 0);

    const std::wstring self = win32::moduleFileName();
    const std::wstring standIn = self.substr(0, self.find_last_of(L'\\') + 1) + L"win_args_echo.exe";
    wchar_t temp[MAX_PATH + 1] = {};
    REQUIRE(GetTempPathW(MAX_PATH + 1, temp) > 0);
    const std::wstring outPath = std::wstring(temp) + L"orlisk_args_" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    REQUIRE(SetEnvironmentVariableW(L"ORLISK_ARGS_OUT", outPath.c_str()));

    for (std::size_t i = 0; i < fixture.size(); i += 2) {
        const std::string &script = fixture[i];
        const std::string &encoded = fixture[i + 1];
        // The script the back end encoded is the fixture's script.
        const std::optional<std::u16string> decoded = powershell::decodeCommand(encoded);
        REQUIRE(decoded.has_value());
        CHECK_DETAIL(std::wstring(decoded->begin(), decoded->end()) == toWide(script), script);

        const std::vector<std::wstring> arguments{L"-NoProfile", L"-WindowStyle", L"Hidden", L"-EncodedCommand",
                                                  toWide(encoded)};
        std::wstring line = commandLine(standIn, arguments);
        DeleteFileW(outPath.c_str());
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        REQUIRE(CreateProcessW(standIn.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
        CloseHandle(process.hThread);
        CHECK(WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0);
        DWORD exitCode = 1;
        GetExitCodeProcess(process.hProcess, &exitCode);
        CloseHandle(process.hProcess);
        CHECK(exitCode == 0);

        const std::vector<std::string> received = lines(readFile(outPath));
        REQUIRE(received.size() == 5);
        CHECK(received[0] == "-NoProfile");
        CHECK(received[1] == "-WindowStyle");
        CHECK(received[2] == "Hidden");
        CHECK(received[3] == "-EncodedCommand");
        CHECK_DETAIL(received[4] == encoded, script);
        const std::optional<std::u16string> arrived = powershell::decodeCommand(received[4]);
        REQUIRE(arrived.has_value());
        CHECK_DETAIL(std::wstring(arrived->begin(), arrived->end()) == toWide(script), script);
    }
    DeleteFileW(outPath.c_str());
}

TEST_MAIN()
