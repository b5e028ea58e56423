#pragma once

// The value under the current user's Run key that starts the program when the user signs in.
// Qt-free, so that it is built and tested with mingw-w64 under Wine.

#include <string>
#include <string_view>

namespace win32 {

// Where the value lives: a key path under HKEY_CURRENT_USER and a value name.
struct RunValueLocation
{
    std::wstring keyPath = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
    std::wstring valueName = L"SessionManager";
};

// The value data that starts `executablePath`: the path between double quotes, no arguments.
std::wstring quotedExecutablePath(std::wstring_view executablePath);

// True when the value exists, whatever its type and data. Every failure (the key is missing or
// cannot be opened, the read fails) counts as absent.
bool isRunValuePresent(const RunValueLocation &where = {});

// Sets the value to `data` as REG_SZ: UTF-16LE with one terminating zero, 2 x (characters + 1)
// bytes, replacing a value of that name. The key is only opened, never created. Returns whether
// the value was stored.
bool writeRunValue(std::wstring_view data, const RunValueLocation &where = {});

// Deletes the value. Returns whether a value was deleted (false also when there was none).
bool deleteRunValue(const RunValueLocation &where = {});

} // namespace win32
