#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The kind of a phase. The order is the stored index order; stored as text by member name.
enum class SessionType { work = 0, shortBreak = 1, longBreak = 2 };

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

// Where the program reads the present local time. Tests give a clock they move by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual LocalTime now() const = 0;
};

// One finished stretch of work (or, from older data, of a break). Immutable.
struct SessionRecord
{
    QString id;
    LocalTime startTime;
    LocalTime endTime;
    SessionType type = SessionType::work;
    bool completed = true;
};

// Where finished work goes. `done(ok)` runs once the record is stored, or storing it failed.
class SessionRecorder
{
public:
    virtual ~SessionRecorder() = default;
    virtual void appendRecord(const SessionRecord &record, std::function<void(bool ok)> done) = 0;
};
