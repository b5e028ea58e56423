#include "ModuleFileName.h"

#include <windows.h>

#include <vector>

namespace win32 {

std::wstring moduleFileName(std::size_t initialCapacity)
{
    // A path cannot be longer than 32767 characters, so the growth ends there.
    constexpr std::size_t largestPath = 32768;
    std::size_t capacity = initialCapacity > 0 ? initialCapacity : 1;
    for (;;) {
        std::vector<wchar_t> buffer(capacity);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(capacity));
        if (length == 0)
            return {};
        // A truncated path fills the whole buffer (and is not terminated on older systems).
        if (length < capacity)
            return std::wstring(buffer.data(), length);
        if (capacity >= largestPath)
            return {};
        capacity = capacity * 2 < largestPath ? capacity * 2 : largestPath;
    }
}

} // namespace win32
