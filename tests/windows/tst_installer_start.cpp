// Starting a downloaded installer: by its full path, in its own folder, with no arguments; anything else refused.
// And the Authenticode check of a file that carries no signature.

#include "Authenticode.h"
#include "InstallerStart.h"
#include "TestHarness.h"

#include <windows.h>

#include <string>

namespace {

std::wstring exeFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path);
    return text.substr(0, text.find_last_of(L'\\'));
}

std::wstring freshFolder(const wchar_t *name)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    DeleteFileW((folder + L"\\started.txt").c_str());
    return folder;
}

std::wstring readStarted(const std::wstring &folder)
{
    const std::wstring file = folder + L"\\started.txt";
    for (int i = 0; i < 200 && GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    Sleep(100);
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    char bytes[4096] = {};
    DWORD read = 0;
    ReadFile(handle, bytes, sizeof bytes - 1, &read, nullptr);
    CloseHandle(handle);
    std::wstring content(read, L'\0');
    content.resize(MultiByteToWideChar(CP_UTF8, 0, bytes, int(read), content.data(), int(content.size())));
    if (!content.empty() && content.front() == 0xFEFF)
        content.erase(0, 1);
    return content;
}

} // namespace

TEST(starts_by_full_path_in_its_own_folder_without_arguments)
{
    const std::wstring folder = freshFolder(L"orlisk_installer_");
    const std::wstring installer = folder + L"\\OrliskFocus_Setup_v1.5.0.exe";
    REQUIRE(CopyFileW((exeFolder() + L"\\win_cwd_helper.exe").c_str(), installer.c_str(), FALSE));
    CHECK(startInstaller(installer).empty());
    const std::wstring started = readStarted(folder);
    CHECK(started == folder + L"|1");
    DeleteFileW(installer.c_str());
    DeleteFileW((folder + L"\\started.txt").c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(refuses_what_is_not_a_full_path)
{
    const std::wstring folder = freshFolder(L"orlisk_relative_");
    const std::wstring installer = folder + L"\\OrliskFocus_Setup_v1.5.0.exe";
    REQUIRE(CopyFileW((exeFolder() + L"\\win_cwd_helper.exe").c_str(), installer.c_str(), FALSE));
    // From the installer's own folder, its bare name would be found there: it is refused all the same.
    SetCurrentDirectoryW(folder.c_str());
    CHECK(!startInstaller(L"OrliskFocus_Setup_v1.5.0.exe").empty());
    CHECK(!startInstaller(L".\\OrliskFocus_Setup_v1.5.0.exe").empty());
    CHECK(!startInstaller(L"\\OrliskFocus_Setup_v1.5.0.exe").empty());
    CHECK(!startInstaller(L"C:OrliskFocus_Setup_v1.5.0.exe").empty());
    CHECK(!startInstaller(L"\\\\?\\" + installer).empty());
    CHECK(!startInstaller(folder + L"\\a\" b.exe").empty());
    Sleep(300);
    CHECK(GetFileAttributesW((folder + L"\\started.txt").c_str()) == INVALID_FILE_ATTRIBUTES);
    SetCurrentDirectoryW(exeFolder().c_str());
    DeleteFileW(installer.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(a_missing_installer_gives_the_systems_error)
{
    const std::wstring error = startInstaller(L"C:\\no\\such\\folder\\OrliskFocus_Setup_v1.5.0.exe");
    CHECK(!error.empty());
}

TEST(authenticode_refuses_an_unsigned_or_missing_file)
{
    const std::wstring helper = exeFolder() + L"\\win_cwd_helper.exe";
    const std::wstring unsigned_ = verifyAuthenticodePublisher(helper, L"Orlisk Test Publisher");
    std::wprintf(L"  unsigned file: %ls\n", unsigned_.c_str());
    CHECK(!unsigned_.empty());
    CHECK(authenticodeSigner(helper).empty());
    CHECK(!verifyAuthenticodePublisher(exeFolder() + L"\\no_such_file.exe", L"Orlisk Test Publisher").empty());
    CHECK(!verifyAuthenticodePublisher(helper, L"").empty());
}
TEST_MAIN()
