#pragma once

#include <cstddef>
#include <string>

namespace win32 {

// The full path of the running program's executable file, of any length (long paths included);
// empty on failure. `initialCapacity` is the first buffer size tried, in characters; the buffer
// grows until the path fits. Qt-free.
std::wstring moduleFileName(std::size_t initialCapacity = 260);

} // namespace win32
