// A stand-in installer: writes the folder it runs in and its number of arguments to "started.txt" there.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t **)
{
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    FILE *out = _wfopen(L"started.txt", L"w, ccs=UTF-8");
    if (!out)
        return 1;
    fwprintf(out, L"%ls|%d", folder, argc);
    fclose(out);
    return 0;
}
