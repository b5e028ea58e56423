/*
 * Reads, stores and removes one registry value under HKEY_CURRENT_USER that holds a quoted program
 * path. Each operation opens the key afresh through a small scoped wrapper, does one registry call
 * and closes the key on return, so nothing is kept between calls. A key that cannot be opened ends
 * every operation with false.
 */
#include "RunValue.h"

#include <windows.h>

namespace win32 {

namespace {

class OpenKey
{
public:
    OpenKey(const std::wstring &path, REGSAM access)
    {
        // Nulling the handle on failure gives the bool test and the destructor one reliable sign
        // that there is nothing to use or close.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, access, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~OpenKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    OpenKey(const OpenKey &) = delete;
    OpenKey &operator=(const OpenKey &) = delete;

    explicit operator bool() const { return m_key != nullptr; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

} // namespace

std::wstring quotedExecutablePath(std::wstring_view executablePath)
{
    std::wstring data;
    data.reserve(executablePath.size() + 2);
    data += L'"';
    data += executablePath;
    data += L'"';
    return data;
}

bool isRunValuePresent(const RunValueLocation &where)
{
    const OpenKey key(where.keyPath, KEY_READ);
    if (!key)
        return false;
    DWORD size = 0;
    // Only asks for the size, so a value of any type and length answers ERROR_SUCCESS;
    // ERROR_FILE_NOT_FOUND means there is no such value.
    const LSTATUS status = RegGetValueW(key.get(), nullptr, where.valueName.c_str(), RRF_RT_ANY,
                                        nullptr, nullptr, &size);
    return status == ERROR_SUCCESS;
}

bool writeRunValue(std::wstring_view data, const RunValueLocation &where)
{
    const OpenKey key(where.keyPath, KEY_ALL_ACCESS);
    if (!key)
        return false;
    // A string_view need not end in a zero, hence the copy.
    const std::wstring terminated(data); // c_str() supplies the terminating zero
    // REG_SZ sizes are in bytes and include the terminator: a quoted path of 10 characters gives 2
    // * (10 + 1) = 22.
    const DWORD bytes = static_cast<DWORD>(2 * (terminated.size() + 1));
    return RegSetValueExW(key.get(), where.valueName.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE *>(terminated.c_str()), bytes)
        == ERROR_SUCCESS;
}

bool deleteRunValue(const RunValueLocation &where)
{
    const OpenKey key(where.keyPath, KEY_ALL_ACCESS);
    if (!key)
        return false;
    return RegDeleteValueW(key.get(), where.valueName.c_str()) == ERROR_SUCCESS;
}

} // namespace win32
