#include "FatalHandler.h"

#include <atomic>
#include <vector>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Everything the handler touches is prepared before a signal can come: the path and the fixed lines sit in
// buffers that are only ever replaced whole (published through an atomic pointer and never freed), and the
// handler itself formats with its own code into a stack buffer and writes with write(2).
namespace {

struct Parts
{
    char path[4096] = {};
    char fixed[2048] = {};
    std::size_t fixedLength = 0;
};

std::atomic<const Parts *> g_parts{nullptr};
std::atomic<long> g_utcOffset{0};
volatile std::sig_atomic_t g_recorded = 0;
volatile std::sig_atomic_t g_handling = 0;

constexpr int handledSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// U+2500 × 56 in UTF-8, then the start of the "when" line.
constexpr char separatorUtf8[] = "\xE2\x94\x80";
constexpr char whenLabel[] = "when    : ";
constexpr char errorLabel[] = "error   : ";

struct Buffer
{
    char data[4096];
    std::size_t length = 0;

    void add(const char *text, std::size_t n)
    {
        if (n > sizeof data - length)
            n = sizeof data - length;
        std::memcpy(data + length, text, n);
        length += n;
    }
    void add(const char *text) { add(text, std::strlen(text)); }
    void addDigits(long long value, int width)
    {
        char digits[24];
        int n = 0;
        unsigned long long v = value < 0 ? 0 : static_cast<unsigned long long>(value);
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v && n < 20);
        while (n < width)
            digits[n++] = '0';
        while (n > 0)
            add(&digits[--n], 1);
    }
    void addHex(std::uintptr_t value)
    {
        add("0x");
        char digits[2 * sizeof value];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value & 0xF];
            value >>= 4;
        } while (value);
        while (n > 0)
            add(&digits[--n], 1);
    }
};

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(long long z, long long &year, int &month, int &day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

void addLocalTime(Buffer &out)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    long long seconds = static_cast<long long>(now.tv_sec) + g_utcOffset.load(std::memory_order_relaxed);
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long long year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    out.addDigits(year, 4);
    out.add("-");
    out.addDigits(month, 2);
    out.add("-");
    out.addDigits(day, 2);
    out.add("T");
    out.addDigits(rest / 3600, 2);
    out.add(":");
    out.addDigits(rest / 60 % 60, 2);
    out.add(":");
    out.addDigits(rest % 60, 2);
    out.add(".");
    out.addDigits(now.tv_nsec / 1000, 6);
}

const char *signalText(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "fatal signal SIGSEGV (invalid memory access)";
    case SIGBUS:
        return "fatal signal SIGBUS (bus error)";
    case SIGFPE:
        return "fatal signal SIGFPE (arithmetic error)";
    case SIGILL:
        return "fatal signal SIGILL (illegal instruction)";
    case SIGABRT:
        return "fatal signal SIGABRT (abort)";
    default:
        return "fatal signal";
    }
}

void writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        length -= std::size_t(written);
    }
}

void writeEntry(const Parts &parts, int signal, const siginfo_t *info)
{
    const int fd = ::open(parts.path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    Buffer entry;
    for (int i = 0; i < 56; ++i)
        entry.add(separatorUtf8, 3);
    entry.add("\n");
    entry.add(whenLabel);
    addLocalTime(entry);
    entry.add("\n");
    entry.add(parts.fixed, parts.fixedLength);
    entry.add(errorLabel);
    entry.add(signalText(signal));
    if (info && (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL)) {
        entry.add(" at ");
        entry.addHex(reinterpret_cast<std::uintptr_t>(info->si_addr));
    }
    entry.add("\n");
    writeAll(fd, entry.data, entry.length);

    void *frames[64];
    const int count = backtrace(frames, 64);
    if (count > 0)
        backtrace_symbols_fd(frames, count, fd); // one line per frame, each ending in a line feed
    else
        writeAll(fd, "(no stack trace)\n", 17);
    writeAll(fd, "\n", 1);
    ::close(fd);
}

void onFatalSignal(int signal, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    if (!g_recorded && !g_handling) {
        g_handling = 1;
        if (const Parts *parts = g_parts.load(std::memory_order_acquire); parts && parts->path[0])
            writeEntry(*parts, signal, info);
    }
    // Die as the signal would have: its default action, raised again. The signal is blocked while this
    // handler runs, so it arrives as soon as the handler returns (a fault would also simply recur).
    struct sigaction byDefault{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
    errno = savedErrno;
}

// A copy of the current parts with one change, published whole. The old copy is never freed (a handler may
// be reading it); these change a handful of times per run, and every copy stays listed here for the life of
// the process.
template <typename Change>
void publish(Change change)
{
    static auto *const published = new std::vector<const Parts *>;
    auto *next = new Parts;
    if (const Parts *current = g_parts.load(std::memory_order_acquire))
        *next = *current;
    change(*next);
    published->push_back(next);
    g_parts.store(next, std::memory_order_release);
}

} // namespace

namespace fatal {

void installHandler()
{
    // backtrace() loads the unwinder on its first call, which allocates: done here, not in the handler.
    void *warmUp[4];
    backtrace(warmUp, 4);

    // Its own stack, so that a stack overflow can still be written down.
    static char alternateStack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = &onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : handledSignals)
        sigaction(signal, &action, nullptr);
}

void setLogPath(const std::string &path)
{
    publish([&](Parts &parts) {
        const std::size_t n = path.size() < sizeof parts.path - 1 ? path.size() : 0; // a path too long: none
        std::memcpy(parts.path, path.data(), n);
        parts.path[n] = '\0';
    });
}

void setFixedLines(const std::string &lines)
{
    publish([&](Parts &parts) {
        parts.fixedLength = lines.size() < sizeof parts.fixed ? lines.size() : sizeof parts.fixed;
        std::memcpy(parts.fixed, lines.data(), parts.fixedLength);
    });
}

void setUtcOffset(long seconds)
{
    g_utcOffset.store(seconds, std::memory_order_relaxed);
}

void markRecorded()
{
    g_recorded = 1;
}

} // namespace fatal
