/*
 * Reads the product version from an executable's version resource: first the language table, then
 * the string stored under its first entry. Any failed step gives an empty string.
 */
#include "VersionResource.h"

#include <windows.h>

#include <cstdio>
#include <vector>

std::wstring productVersionOf(const std::wstring &executablePath)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(executablePath.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(executablePath.c_str(), 0, size, data.data()))
        return {};
    struct Translation
    {
        WORD language;
        WORD codePage;
    };
    // Points into data, as value does below, so neither is freed and both need data alive.
    Translation *translations = nullptr;
    UINT translationsBytes = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations),
                        &translationsBytes)
        || translationsBytes < sizeof(Translation))
        return {};
    // Language 0x0409 with code page 0x04b0 gives the block name "040904b0".
    wchar_t key[64];
    std::swprintf(key, 64, L"\\StringFileInfo\\%04x%04x\\ProductVersion", translations[0].language,
                  translations[0].codePage);
    wchar_t *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), key, reinterpret_cast<void **>(&value), &length) || !value || length == 0)
        return {};
    std::wstring text(value, length);
    // The reported length can include the terminator, which would otherwise stay in the string.
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

std::wstring runningProductVersion()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (n == 0)
            return {};
        // A cut path fills the whole buffer, so only a smaller count proves it complete. Otherwise
        // the buffer doubles from 260 until 33,280 has been tried.
        if (n < path.size())
            return productVersionOf(std::wstring(path.data(), n));
        if (path.size() >= 32768)
            return {};
        path.resize(path.size() * 2);
    }
}
