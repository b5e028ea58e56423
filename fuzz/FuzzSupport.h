#pragma once

// What every fuzz target shares: a fixed time zone, Qt's log kept quiet, and a check that stops the run.

#include <QStringView>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

// Runs once before the first input. Times are read in a zone with daylight saving, so that the days with a
// skipped and a repeated hour are reached; the zone is fixed so that a reproducer replays the same way
// on every machine.
inline void setUp()
{
    setenv("TZ", "Europe/Paris", 1);
    // The parsers log what they cannot read; thousands of lines a second would only slow the run.
    // A fatal message still ends the process (Qt aborts after the handler).
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// Qt's JSON reader drops a U+FEFF (a byte order mark) that starts a string written as raw UTF-8, while
// Qt's JSON writer writes it raw: a text holding one does not come back exactly from written JSON. The
// exact comparisons leave such texts out; everything else about them is still checked.
inline bool holdsByteOrderMark(QStringView text)
{
    return text.contains(QChar(0xFEFF));
}

[[noreturn]] inline void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

} // namespace fuzzsupport

// A property that must hold for every input; a failure is a finding like a crash.
#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition))                                                                                      \
            fuzzsupport::fail(#condition, __FILE__, __LINE__);                                                 \
    } while (false)
