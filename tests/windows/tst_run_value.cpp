// The Run value under HKEY_CURRENT_USER, against the registry of a private Wine prefix.

#include "RunValue.h"
#include "TestHarness.h"

#include <windows.h>

#include <optional>

namespace {

// The data is kept as raw bytes, not as a string, so that a test can see the terminating zero and
// the byte order as well as the type.
struct StoredValue
{
    DWORD type = REG_NONE;
    std::vector<unsigned char> bytes;
};

// What the registry holds for the value, read independently of the code under test.
std::optional<StoredValue> readStored(const win32::RunValueLocation &where)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, where.keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    StoredValue value;
    DWORD size = 0;
    // Without a buffer this call only gives the size; the second one fetches the data.
    LSTATUS status = RegQueryValueExW(key, where.valueName.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.bytes.resize(size);
        status = RegQueryValueExW(key, where.valueName.c_str(), nullptr, &value.type,
                                  value.bytes.data(), &size);
        // The second call sets size to what it really delivered, so the bytes are cut to that.
        value.bytes.resize(size);
    }
    // Closed before the status is looked at, so the key is released on failure too.
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Another tool's way of making the value: any type, any data.
bool storeRaw(const win32::RunValueLocation &where, DWORD type, const void *data, DWORD size)
{
    HKEY key = nullptr;
    // Opens the key without creating it: a missing key gives false.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, where.keyPath.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const bool ok = RegSetValueExW(key, where.valueName.c_str(), 0, type,
                                   static_cast<const BYTE *>(data), size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

bool keyExists(const std::wstring &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// One path with spaces in plain ASCII and one with characters outside it, so that quoting and
// encoding are both put to the test.
const std::wstring executablePaths[] = {
    L"C:\\Program Files\\Orlisk Focus\\OrliskFocus.exe",
    // "Zoé Ünal", Arabic and Chinese folder and file names
    L"C:\\Users\\Zo\u00e9 \u00dcnal\\\u0623\u0648\u0631\u0644\u064a\u0633\u0643\\\u4e13\u6ce8.exe",
};

} // namespace

TEST(quotedPathIsThePathBetweenDoubleQuotes)
{
    CHECK(win32::quotedExecutablePath(L"C:\\Program Files\\A B\\focus.exe")
          == L"\"C:\\Program Files\\A B\\focus.exe\"");
}

TEST(writeStoresQuotedPathAsTerminatedUtf16AndDeleteRemovesIt)
{
    // The value tests work on the real Run key of the user who runs them, and replace and delete
    // the value there.
    const win32::RunValueLocation runKey; // the real key and value name
    // Writing does not create the key, so without it every write below would fail.
    REQUIRE(keyExists(runKey.keyPath));
    for (const std::wstring &path : executablePaths) {
        // The result is not checked: an earlier run may or may not have left the value.
        win32::deleteRunValue(runKey);
        CHECK(!win32::isRunValuePresent(runKey));

        const std::wstring data = win32::quotedExecutablePath(path);
        CHECK(win32::writeRunValue(data, runKey));
        CHECK(win32::isRunValuePresent(runKey));

        // Read back by other code than the one that wrote it, so a mistake shared by writing and
        // querying would still show.
        const std::optional<StoredValue> stored = readStored(runKey);
        REQUIRE(stored.has_value());
        CHECK(stored->type == REG_SZ);
        // Two bytes for each character and for the terminating zero. The first path has 45
        // characters, 47 with its quotes, which makes 2 × 48 = 96 bytes.
        CHECK(stored->bytes.size() == 2 * (data.size() + 1));
        std::vector<unsigned char> expected(2 * (data.size() + 1), 0);
        for (std::size_t i = 0; i < data.size(); ++i) { // UTF-16LE, then one zero character
            // The low byte comes first: U+4E13 is stored as 13 4E. The last two bytes keep the
            // zero they were filled with.
            expected[2 * i] = static_cast<unsigned char>(data[i] & 0xff);
            expected[2 * i + 1] = static_cast<unsigned char>((data[i] >> 8) & 0xff);
        }
        CHECK(stored->bytes == expected);

        CHECK(win32::deleteRunValue(runKey));
        CHECK(!win32::isRunValuePresent(runKey));
        CHECK(!readStored(runKey).has_value());
    }
}

TEST(writeReplacesAValueOfAnotherTypeAndData)
{
    const win32::RunValueLocation runKey;
    const DWORD number = 7;
    // Starts from four bytes of REG_DWORD, so the write has to change the type and the length as
    // well as the data.
    REQUIRE(storeRaw(runKey, REG_DWORD, &number, sizeof(number)));
    const std::wstring data = win32::quotedExecutablePath(executablePaths[0]);
    CHECK(win32::writeRunValue(data, runKey));
    const std::optional<StoredValue> stored = readStored(runKey);
    REQUIRE(stored.has_value());
    CHECK(stored->type == REG_SZ);
    CHECK(stored->bytes.size() == 2 * (data.size() + 1));
    win32::deleteRunValue(runKey);
}

TEST(aValueOfAnyTypeCountsAsPresent)
{
    const win32::RunValueLocation runKey;
    const DWORD number = 1;
    const wchar_t expandable[] = L"%LOCALAPPDATA%\\Other\\other.exe";
    // An array needs at least one element; the row below passes a size of 0, so the value exists
    // with no data at all.
    const unsigned char nothing[1] = {};
    struct Row
    {
        const char *name;
        DWORD type;
        const void *data;
        DWORD size;
    };
    const Row rows[] = {
        {"REG_DWORD", REG_DWORD, &number, sizeof(number)},
        {"REG_EXPAND_SZ", REG_EXPAND_SZ, expandable, sizeof(expandable)},
        {"empty REG_BINARY", REG_BINARY, nothing, 0},
        {"REG_SZ of other data", REG_SZ, L"other.exe", sizeof(L"other.exe")},
    };
    // Presence means that the value exists, whatever it holds. Each round deletes its value again,
    // so the next row cannot pass on what an earlier one left.
    for (const Row &row : rows) {
        REQUIRE(storeRaw(runKey, row.type, row.data, row.size));
        CHECK_DETAIL(win32::isRunValuePresent(runKey), row.name);
        CHECK_DETAIL(win32::deleteRunValue(runKey), row.name);
        CHECK_DETAIL(!win32::isRunValuePresent(runKey), row.name);
    }
}

TEST(deletingAMissingValueChangesNothing)
{
    const win32::RunValueLocation runKey;
    // Brings about the missing value whatever was there before; only the second deletion is the
    // one being tested, and it reports false.
    win32::deleteRunValue(runKey);
    CHECK(!win32::deleteRunValue(runKey));
    CHECK(!win32::isRunValuePresent(runKey));
    // Only the value may go. The key belongs to the system and holds the entries of other
    // programs.
    CHECK(keyExists(runKey.keyPath));
}

TEST(aMissingKeyIsNeverCreated)
{
    const win32::RunValueLocation missing{L"SOFTWARE\\OrliskFocusTests\\NoSuchKey", L"SessionManager"};
    // If the key were already there, the checks after it would prove nothing.
    REQUIRE(!keyExists(missing.keyPath));
    CHECK(!win32::isRunValuePresent(missing));
    CHECK(!win32::writeRunValue(win32::quotedExecutablePath(executablePaths[0]), missing));
    CHECK(!win32::deleteRunValue(missing));
    CHECK(!keyExists(missing.keyPath));
    // Creating a nested key also creates the keys above it, so the parent is checked for traces
    // too.
    CHECK(!keyExists(L"SOFTWARE\\OrliskFocusTests"));
}

TEST_MAIN()
