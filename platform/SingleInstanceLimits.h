#pragma once

#include <cstddef>

// The largest launch message a running instance accepts, in bytes. A real launch's arguments
// are far smaller; anything longer is dropped unread, so a stray client cannot make the
// running instance hold an unbounded buffer.
inline constexpr std::size_t kMaxLaunchMessageBytes = 64 * 1024;
