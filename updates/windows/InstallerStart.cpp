#include "InstallerStart.h"

#include "WinErrorText.h"

#include <shellapi.h>

#ifndef ERROR_ELEVATION_REQUIRED
#define ERROR_ELEVATION_REQUIRED 740L // winerror.h; mingw-w64 leaves it out under WIN32_LEAN_AND_MEAN
#endif

bool isFullyQualifiedPath(const std::wstring &path)
{
    if (path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'))
        && path[1] == L':' && path[2] == L'\\')
        return true;
    return path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\' && path[2] != L'?' && path[2] != L'.';
}

std::wstring startInstaller(const std::wstring &absolutePath)
{
    if (!isFullyQualifiedPath(absolutePath) || absolutePath.find(L'"') != std::wstring::npos)
        return L"the installer's path is not a full path: " + absolutePath;
    const std::wstring::size_type slash = absolutePath.find_last_of(L'\\');
    std::wstring folder = absolutePath.substr(0, slash);
    if (folder.size() == 2) // "C:" alone names the drive's current folder, not its root
        folder += L'\\';

    // The command line is the quoted path alone; the application name is what is started.
    std::wstring commandLine = L"\"" + absolutePath + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(absolutePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                       CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr, folder.c_str(), &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return {};
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ELEVATION_REQUIRED)
        return winErrorText(error);

    // An installer whose manifest asks for administrator rights: the shell shows the consent prompt.
    SHELLEXECUTEINFOW shell{};
    shell.cbSize = sizeof shell;
    shell.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    shell.lpVerb = L"open";
    shell.lpFile = absolutePath.c_str();
    shell.lpDirectory = folder.c_str();
    shell.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&shell))
        return winErrorText(GetLastError());
    return {};
}
