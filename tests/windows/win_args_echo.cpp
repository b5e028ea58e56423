// A stand-in for a program started by the sound player: writes the arguments it received, as the
// system splits its command line, one per line in UTF-8, to the file named by ORLISK_ARGS_OUT.

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>

int main()
{
    int argc = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    wchar_t outPath[MAX_PATH + 1] = {};
    if (!argv || GetEnvironmentVariableW(L"ORLISK_ARGS_OUT", outPath, MAX_PATH + 1) == 0)
        return 2;
    FILE *out = _wfopen(outPath, L"wb");
    if (!out)
        return 3;
    for (int i = 1; i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string text(std::size_t(size > 0 ? size - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, text.data(), size, nullptr, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fputc('\n', out);
    }
    std::fclose(out);
    LocalFree(argv);
    return 0;
}
