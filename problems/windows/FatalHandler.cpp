/*
 * Writes one crash entry to the log when an unhandled exception or abort() strikes, then lets the
 * crash run its course. The setters prepare the path and the fixed lines ahead of time through
 * publish(). onUnhandledException and onAbort both pass through claim(), so the first to arrive
 * writes and a later one, or one after markRecorded(), does not. writeEntry builds the text on the
 * stack, with describeAddress naming each frame, and appends it to the file. Until a log path is
 * set, nothing is written.
 */
#include "FatalHandler.h"
#include "ModuleAddress.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

// Unhandled structured exceptions (access violations, stack overflows, ...) and abort(). The filter runs in
// the crashing thread, possibly with a damaged heap: it formats into a stack buffer from parts prepared in
// advance and writes with WriteFile, then hands the exception on (the previous filter, or the system's error
// reporting).
namespace {

// Copies live on the heap, as the path alone takes 64 KiB. An empty path means no log, and
// fixedLength, not a terminator, bounds the fixed lines.
struct Parts
{
    wchar_t path[32768] = {};
    char fixed[2048] = {};
    std::size_t fixedLength = 0;
};

std::atomic<const Parts *> g_parts{nullptr};
std::atomic<LONG> g_recorded{0};
std::atomic<LONG> g_handling{0};
LPTOP_LEVEL_EXCEPTION_FILTER g_previousFilter = nullptr;

struct Buffer
{
    char data[8192];
    std::size_t length = 0;

    // Text that does not fit is cut: with 8190 bytes used, adding 5 copies 2. So length never
    // exceeds the array and the subtraction cannot wrap.
    void add(const char *text, std::size_t n)
    {
        if (n > sizeof data - length)
            n = sizeof data - length;
        std::memcpy(data + length, text, n);
        length += n;
    }
    void add(const char *text) { add(text, std::strlen(text)); }
    // Pads with leading zeros up to the width: 7 with width 2 gives "07".
    void addNumber(unsigned value, int width)
    {
        char digits[16];
        const int n = std::snprintf(digits, sizeof digits, "%0*u", width, value);
        if (n > 0)
            add(digits, std::size_t(n));
    }
};

const char *exceptionName(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
        return "access violation";
    case EXCEPTION_STACK_OVERFLOW:
        return "stack overflow";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
        return "illegal instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
        return "integer division by zero";
    case EXCEPTION_IN_PAGE_ERROR:
        return "in-page error";
    case EXCEPTION_PRIV_INSTRUCTION:
        return "privileged instruction";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
        return "array bounds exceeded";
    case EXCEPTION_DATATYPE_MISALIGNMENT:
        return "misaligned data";
    // The Windows headers have no name for this code, which the Visual C++ runtime raises for a
    // throw.
    case 0xE06D7363:
        return "C++ exception";
    default:
        return "structured exception";
    }
}

void writeEntry(const char *error, const void *const *frames, unsigned frameCount)
{
    const Parts *parts = g_parts.load(std::memory_order_acquire);
    if (!parts || !parts->path[0])
        return;
    // Append access alone makes the system put the data at the file's end, whatever was written
    // there before; a missing file is created.
    const HANDLE file = CreateFileW(parts->path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    Buffer entry;
    for (int i = 0; i < 56; ++i)
        entry.add("\xE2\x94\x80", 3);
    entry.add("\nwhen    : ");
    // One reading of the clock for every field: the precise UTC time, turned into local time.
    FILETIME utc{};
    GetSystemTimePreciseAsFileTime(&utc);
    FILETIME local{};
    SYSTEMTIME t{};
    if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &t))
        GetLocalTime(&t);
    ULARGE_INTEGER ticks{}; // 100 ns since 1601
    ticks.LowPart = local.dwLowDateTime;
    ticks.HighPart = local.dwHighDateTime;
    // SYSTEMTIME stops at milliseconds, so the fraction comes from the ticks: 12,345,678 ticks are
    // 1,234,567 microseconds, of which 234,567 lie past the full second.
    const unsigned micros = unsigned((ticks.QuadPart / 10) % 1000000);
    entry.addNumber(t.wYear, 4);
    entry.add("-");
    entry.addNumber(t.wMonth, 2);
    entry.add("-");
    entry.addNumber(t.wDay, 2);
    entry.add("T");
    entry.addNumber(t.wHour, 2);
    entry.add(":");
    entry.addNumber(t.wMinute, 2);
    entry.add(":");
    entry.addNumber(t.wSecond, 2);
    entry.add(".");
    entry.addNumber(micros, 6);
    entry.add("\n");
    entry.add(parts->fixed, parts->fixedLength);
    entry.add("error   : ");
    entry.add(error);
    entry.add("\n");
    if (frameCount == 0)
        entry.add("(no stack trace)\n");
    // The frames come after the error line, so when a long trace fills the buffer, the outermost
    // frames are lost and not the error.
    for (unsigned i = 0; i < frameCount; ++i) {
        char frame[600];
        describeAddress(frames[i], frame, sizeof frame);
        entry.add(frame);
        entry.add("\n");
    }
    entry.add("\n");
    DWORD written = 0;
    // One call writes the entire entry.
    WriteFile(file, entry.data, DWORD(entry.length), &written, nullptr);
    CloseHandle(file);
}

// The exchange returns the old value, so of two threads crashing together just one sees 0 and
// writes. The flag is not reset, which also stops a crash inside the handler from starting a
// second entry.
bool claim()
{
    return g_recorded.load() == 0 && g_handling.exchange(1) == 0;
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS *info)
{
    if (claim()) {
        char error[160];
        const DWORD code = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0;
        const void *address = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionAddress : nullptr;
        char where[600];
        describeAddress(address, where, sizeof where);
        // A long module name is cut to fit the 160 bytes. Without an exception record the code is
        // 0 and the address reads "0x0".
        std::snprintf(error, sizeof error, "unhandled exception 0x%08lX (%s) at %s", static_cast<unsigned long>(code),
                      exceptionName(code), where);
        void *frames[62];
        const USHORT count = CaptureStackBackTrace(0, 62, frames, nullptr);
        writeEntry(error, frames, count);
    }
    return g_previousFilter ? g_previousFilter(info) : EXCEPTION_CONTINUE_SEARCH;
}

void onAbort(int)
{
    if (claim()) {
        void *frames[62];
        const USHORT count = CaptureStackBackTrace(0, 62, frames, nullptr);
        writeEntry("abort", frames, count);
    }
    // With the default action back in place, raising again ends the process instead of re-entering
    // this handler.
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

// Copies the current parts, applies one change and swaps the pointer, so setting the path keeps
// the fixed lines. The release store pairs with the acquire load in writeEntry: a crashing thread
// sees the old copy or the finished new one. The old copy is not freed because that thread may
// still be reading it. Calls must not overlap, or one change could be lost.
template <typename Change>
void publish(Change change)
{
    auto *next = new Parts;
    if (const Parts *current = g_parts.load(std::memory_order_acquire))
        *next = *current;
    change(*next);
    g_parts.store(next, std::memory_order_release);
}

} // namespace

void describeAddress(const void *address, char *text, std::size_t size)
{
    HMODULE module = nullptr;
    // The lookup takes any address inside a module and leaves its reference count alone, so there
    // is no handle to release.
    if (address
        && GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCWSTR>(address), &module)
        && module) {
        wchar_t path[MAX_PATH];
        const DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
        const wchar_t *name = path;
        for (DWORD i = 0; i < n; ++i) {
            if (path[i] == L'\\' || path[i] == L'/')
                name = path + i + 1;
        }
        // A module handle is its load address, so the difference is an offset that stays the same
        // wherever the module is loaded: base 0x7ff600000000 and address 0x7ff600001a2b give
        // "+0x1a2b".
        std::snprintf(text, size, "%ls+0x%llx", n ? name : L"?",
                      static_cast<unsigned long long>(static_cast<const char *>(address)
                                                      - reinterpret_cast<const char *>(module)));
    } else {
        std::snprintf(text, size, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(address)));
    }
}

std::string describeAddress(const void *address)
{
    char text[600];
    describeAddress(address, text, sizeof text);
    return text;
}

namespace fatal {

// Call once: a second call would store this filter as its own predecessor, and it would then call
// itself without end.
void installHandler()
{
    // A stack overflow leaves the filter little room: keep some in reserve for it.
    ULONG reserve = 64 * 1024;
    SetThreadStackGuarantee(&reserve);
    g_previousFilter = SetUnhandledExceptionFilter(&onUnhandledException);
    std::signal(SIGABRT, &onAbort);
}

void setLogPath(const std::string &path)
{
    publish([&](Parts &parts) {
        // The length is passed explicitly, so no terminator is written and one element is held
        // back for it. An empty or too long path gives 0, which leaves the path empty and the log
        // off.
        const int n = MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), parts.path,
                                          int(std::size(parts.path)) - 1);
        parts.path[n > 0 ? n : 0] = L'\0';
    });
}

void setFixedLines(const std::string &lines)
{
    publish([&](Parts &parts) {
        parts.fixedLength = lines.size() < sizeof parts.fixed ? lines.size() : sizeof parts.fixed;
        std::memcpy(parts.fixed, lines.data(), parts.fixedLength);
    });
}

void setUtcOffset(long)
{
    // The filter runs outside a signal handler and reads the local time itself.
}

void markRecorded()
{
    // From here on claim() fails and neither handler writes an entry; both still pass the crash
    // on.
    g_recorded.store(1);
}

} // namespace fatal
