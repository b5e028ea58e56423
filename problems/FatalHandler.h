#pragma once

#include <string>

// The last resort for faults that end the process at once: fatal signals on Linux (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT), unhandled structured exceptions on Windows. The handler appends one crash-log entry
// written from parts prepared in advance, then lets the process die as it would have (the default action,
// or the system's own crash handling), so nothing of the system's handling is lost. It never trims the log
// (CrashLog::openLog does, at the next start), and its frames name modules by their whole path on Linux,
// home folder and login included: it only copies what it was given (the problem report takes them out).
namespace fatal {

// Installs the handler. Call once, early, on the main thread.
void installHandler();
// The log file (UTF-8 path); until it is set the handler writes nothing.
void setLogPath(const std::string &path);
// The entry's lines that do not change: "version : ...\n" and the system line, each ending in a line feed.
void setFixedLines(const std::string &lines);
// The local time's offset from UTC, in seconds; kept current by the UI thread (the handler may not ask the
// system for it).
void setUtcOffset(long seconds);
// The process is about to abort because of a problem that is already in the log: the abort that follows
// writes nothing more.
void markRecorded();

} // namespace fatal
