#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

// Converts between wall-clock readings in the local time zone and instants, for many times at once.
//
// Building a QDateTime in local time asks the C library for the zone on every call, which costs about a
// microsecond or more; a log of thousands of times would spend milliseconds on it. This cache asks once per
// calendar day: on a day whose local offset is the same at its first and last millisecond, every reading
// of that day has that offset. Days with a change of offset (daylight saving) go to the exact conversion.
// Keep one instance for one batch of work only, so that a change of the system's zone is seen next time.
class LocalZoneCache
{
public:
    // The instant shown by the local clock as `date` `time`, as a date-time whose date() and time() are
    // that reading. On days with a change of offset it is a local-time QDateTime: a reading in a repeated
    // hour is its first occurrence, and one in a skipped hour is taken with the offset before the change
    // (02:30 in an hour skipped from 02:00 to 03:00 is 03:30). Otherwise it has the fixed local offset.
    [[nodiscard]] QDateTime fromLocal(QDate date, QTime time);

    // The same instant in milliseconds since the epoch, for a reading given as a date and milliseconds
    // since its midnight (0 .. 86,399,999).
    [[nodiscard]] qint64 epochMsFromLocal(QDate date, int msOfDay);

    struct Reading
    {
        QDate date;
        QTime time;
    };
    // What the local clock showed at the instant `dateTime`, whichever zone or offset it carries.
    [[nodiscard]] Reading toLocal(const QDateTime &dateTime);

private:
    static constexpr int mixed = 1 << 30; // marks a day with a change of offset

    int localDayOffset(QDate date);
    static qint64 changingDayEpochMs(QDate date, int msOfDay);
    int utcDayOffset(qint64 utcDay);

    QHash<qint64, int> m_localDays; // Julian day -> offset in seconds, or `mixed`
    QHash<qint64, int> m_utcDays;   // days since the epoch (UTC) -> offset in seconds, or `mixed`
};
