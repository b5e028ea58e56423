#pragma once

#include <cstddef>

// The largest launch message a running instance accepts, in bytes. A real launch's arguments
// are far smaller; anything longer is dropped unread, so a stray client cannot make the
// running instance hold an unbounded buffer.
inline constexpr std::size_t kMaxLaunchMessageBytes = 64 * 1024;

// How often the running instance looks whether its lock file and its socket are still in place, in
// milliseconds: either can go while it runs (its data folder removed, a cleaner of the temporary
// folder), and it makes them again. Shorter than a later launch's patience with a holder that does
// not answer, so a launch made just after the socket went still reaches the running instance.
inline constexpr int kClaimCheckIntervalMs = 5000;
