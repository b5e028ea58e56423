// The program's own resources, compiled from app/windows/OrliskFocus.rc.in into this executable: the icon
// (every size the shell asks for), the manifest the loader reads (per-monitor v2 DPI awareness, the common
// controls version 6, Windows 10 and 11, no elevation) and the version resource (product, company, version).
// The installer's test also ships this executable as the stand-in of the program.

#include "TestHarness.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Reads the resources back out of the running executable and compares them with what the program
// must carry. The icon and manifest tests take raw bytes from the loaded module through
// resourceBytes(), which gives an empty string for a missing resource. The version test instead
// loads the version block from the executable's file and looks up single strings in it with
// versionString(). Two checks go beyond the bytes and ask Windows for the outcome: a loaded icon
// and the DPI awareness of the thread.
std::string resourceBytes(const wchar_t *name, const wchar_t *type)
{
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void *data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    // The data has no closing zero, so its length must come from SizeofResource.
    return std::string(static_cast<const char *>(data), SizeofResource(nullptr, found));
}

std::wstring versionString(const std::vector<char> &block, const wchar_t *name)
{
    // The strings sit under a language and code page pair in hex; a block that uses another pair
    // yields an empty string here.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    // The value points into the block, so it is copied, up to its closing zero.
    return std::wstring(static_cast<const wchar_t *>(value));
}

std::string narrow(const std::wstring &text)
{
    // Cuts each character to one byte, which is right for ASCII only; used just for the text of a
    // failure.
    return std::string(text.begin(), text.end());
}

} // namespace

TEST(theIconHoldsEverySizeTheShellAsksFor)
{
    const std::string group = resourceBytes(L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    REQUIRE(group.size() >= 6);
    const auto *header = reinterpret_cast<const WORD *>(group.data());
    REQUIRE(header[1] == 1); // an icon, not a cursor
    const WORD count = header[2];
    // A 6-byte header is followed by 14 bytes per image: 8 images need 6 + 8 * 14 = 118 bytes.
    // This keeps the loop's reads in range.
    REQUIRE(group.size() >= 6 + std::size_t(count) * 14);
    std::set<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const auto *entry = reinterpret_cast<const BYTE *>(group.data() + 6 + i * 14);
        // One byte cannot hold 256, so the format stores that width as 0.
        const int width = entry[0] == 0 ? 256 : entry[0];
        sizes.insert(width);
        CHECK_DETAIL(entry[0] == entry[1], "a square icon, width " + std::to_string(width));
        // The last two bytes of an entry are the id of the image, which is a resource of its own.
        const WORD id = *reinterpret_cast<const WORD *>(entry + 12);
        CHECK_DETAIL(!resourceBytes(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)).empty(), // RT_ICON
                     "image of the " + std::to_string(width) + " px icon");
    }
    // Further sizes are allowed, and a size present in several colour depths counts once.
    for (int wanted : {16, 20, 24, 32, 40, 48, 64, 256})
        CHECK_DETAIL(sizes.count(wanted) == 1, std::to_string(wanted) + " px");
    CHECK(LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, 32, 32, 0) != nullptr);
}

TEST(theManifestDeclaresDpiAwarenessControlsAndSystems)
{
    const std::string manifest = resourceBytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    REQUIRE(!manifest.empty());
    // A plain text search: quotes, spacing and attribute order must match the embedded manifest
    // exactly.
    for (const char *wanted : {"<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2",
                               "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm",
                               "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                               "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
                               "level=\"asInvoker\""})
        CHECK_DETAIL(manifest.find(wanted) != std::string::npos, wanted);
    // The loader applied it: the process starts per-monitor aware.
    CHECK(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) == DPI_AWARENESS_PER_MONITOR_AWARE);
}

TEST(theVersionResourceNamesProductCompanyAndVersion)
{
    wchar_t path[MAX_PATH];
    REQUIRE(GetModuleFileNameW(nullptr, path, MAX_PATH) > 0);
    // The size is 0 when the file has no version resource.
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    REQUIRE(size > 0);
    std::vector<char> block(size);
    REQUIRE(GetFileVersionInfoW(path, 0, size, block.data()));
    CHECK(versionString(block, L"ProductName") == L"Orlisk Focus");
    CHECK(versionString(block, L"CompanyName") == L"Orlisk");
    CHECK(versionString(block, L"OriginalFilename") == L"OrliskFocus.exe");
    // The empty wide literal joins EXPECTED_VERSION into a wide string, so the build must define
    // it as a quoted literal.
    CHECK_DETAIL(versionString(block, L"ProductVersion") == L"" EXPECTED_VERSION,
                 narrow(versionString(block, L"ProductVersion")));
    CHECK(versionString(block, L"FileVersion") == L"" EXPECTED_VERSION);
    CHECK(versionString(block, L"LegalCopyright").find(L"Orlisk") != std::wstring::npos);
}

TEST_MAIN()
