/*
 * Turns the calling thread's stack, up to 64 frames, into text with one line per frame.
 */
#include "StackTrace.h"

#include "CrashLog.h"

#include <execinfo.h>

#include <cstdlib>

std::optional<QString> captureStackTrace()
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    if (count <= 1)
        return std::nullopt;
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return std::nullopt;
    QString text;
    // The first frame is this function.
    for (int i = 1; i < count; ++i)
        text += QString::fromLocal8Bit(symbols[i]) + u'\n';
    // The strings share one allocated block, so one free releases them all.
    std::free(symbols);
    return CrashLog::withoutModuleFolders(text);
}
