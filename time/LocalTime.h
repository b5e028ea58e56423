#pragma once

#include <QDateTime>
#include <QtGlobal>

// A local date-time with microseconds (QDateTime keeps milliseconds only). `micros` is 0..999 and adds to
// the milliseconds of `time`.
struct LocalTime
{
    QDateTime time;
    int micros = 0;

    // Microseconds since the Unix epoch.
    [[nodiscard]] qint64 epochMicros() const { return time.toMSecsSinceEpoch() * 1000 + micros; }
    [[nodiscard]] static LocalTime fromEpochMicros(qint64 us);
    [[nodiscard]] LocalTime addSeconds(qint64 seconds) const { return fromEpochMicros(epochMicros() + seconds * 1000000); }
    friend bool operator==(const LocalTime &a, const LocalTime &b) { return a.epochMicros() == b.epochMicros(); }
};
