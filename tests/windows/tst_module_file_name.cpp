// The running executable's full path, whatever buffer size the lookup starts with.

#include "ModuleFileName.h"
#include "TestHarness.h"

#include <windows.h>

#include <cwctype>

namespace {

// Windows treats file names that differ only in case as the same, so the name is compared in lower
// case.
std::wstring lower(std::wstring text)
{
    for (wchar_t &c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace

TEST(pathIsAbsoluteAndNamesThisExecutable)
{
    const std::wstring path = win32::moduleFileName();
    // Makes the indexes 1 and 2 below valid.
    REQUIRE(path.size() > 3);
    CHECK(path[1] == L':' && path[2] == L'\\');
    // The leading backslash makes the match cover the whole file name, not just its end.
    const std::wstring name = L"\\tst_module_file_name.exe";
    CHECK(lower(path).size() > name.size()
          && lower(path).compare(path.size() - name.size(), name.size(), name) == 0);
    CHECK(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST(aSmallFirstBufferGrowsToTheWholePath)
{
    const std::wstring expected = win32::moduleFileName();
    // With exactly the path's length there is no room for the terminating zero, one more fits, and
    // 0 would never grow by doubling alone.
    for (std::size_t capacity : {std::size_t(0), std::size_t(1), std::size_t(2),
                                 expected.size(), expected.size() + 1}) {
        CHECK_DETAIL(win32::moduleFileName(capacity) == expected,
                     "initial capacity " + std::to_string(capacity));
    }
}

TEST_MAIN()
