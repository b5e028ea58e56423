#pragma once

#include "LocalTime.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <functional>
#include <optional>

// The kind of a phase. The order is the stored index order; stored as text by member name.
enum class SessionType { work = 0, shortBreak = 1, longBreak = 2 };

// The stored name of a kind: "work", "shortBreak" or "longBreak".
[[nodiscard]] QString sessionTypeName(SessionType type);
// The kind whose name `name` spells exactly, tried in the order work, shortBreak, longBreak; none for
// any other text.
[[nodiscard]] std::optional<SessionType> sessionTypeFromName(QStringView name);

// One finished stretch of work (or, from older data, of a break). Immutable.
struct SessionRecord
{
    QString id;
    LocalTime startTime;
    LocalTime endTime;
    SessionType type = SessionType::work;
    bool completed = true;

    // The length in whole minutes, truncated toward zero: 59 min 59 s counts 59, 89 s counts 1; an end
    // before the start counts 0.
    [[nodiscard]] qint64 wholeMinutes() const
    {
        return std::max<qint64>(0, (endTime.epochMicros() - startTime.epochMicros()) / 60'000'000);
    }
    // Finished work: the only records the statistics count.
    [[nodiscard]] bool isCompletedWork() const { return type == SessionType::work && completed; }

    // The stored JSON object, compact, keys in the order "id", "startTime", "endTime", "type", "completed".
    [[nodiscard]] QByteArray toJson() const;
    // Reads a stored object: "id" a string, both times strings in ISO 8601 form, "type" one of the three
    // names, "completed" a truth value. None when any of these is missing, of another type or unreadable;
    // other keys are ignored.
    [[nodiscard]] static std::optional<SessionRecord> fromJson(const QJsonObject &object);
};

// Local times as stored: ISO 8601 extended form without a zone designator, in local time, with
// milliseconds, and three more digits of microseconds only when they are not zero:
// "2026-03-02T13:30:00.000", "2026-03-02T13:30:00.000250". Years outside 0..9999 are written with a sign
// and six digits ("+012026-...").
[[nodiscard]] QString formatLocalTime(const LocalTime &time);
// Reads ISO 8601 date-time text as local time: a date, then optionally "T" (or a blank), hours and minutes,
// seconds and a fraction (kept to the microsecond; finer digits are dropped). Text with a zone designator
// ("Z", "+02:00") names an instant, which is then taken in local time. None for anything else, and for a
// year outside 0001..9999 in the text or in the local reading.
// The result's date() and time() are the local reading; its QDateTime may hold the local offset of that
// instant as a fixed offset instead of being in local time, which is the same instant (building local
// QDateTimes one by one is slow for a whole log).
[[nodiscard]] std::optional<LocalTime> parseLocalTime(QStringView text);

// What a stored log read back as.
struct SessionRecordsRead
{
    QList<SessionRecord> records; // the readable records, in stored order
    bool isArray = false;         // the text is a JSON array
    int unreadableCount = 0;      // elements of the array that are not readable records
};

// The stored form of a log: one compact JSON array of the records' objects, in the given order.
[[nodiscard]] QByteArray sessionRecordsToJson(const QList<SessionRecord> &records);
// Reads a stored log. Text that is not a JSON array gives no records and `isArray` false.
[[nodiscard]] SessionRecordsRead sessionRecordsFromJson(QStringView json);
[[nodiscard]] SessionRecordsRead sessionRecordsFromJson(const QByteArray &json); // UTF-8

// Where finished work goes. `done(ok)` runs once the record is stored, or storing it failed.
class SessionRecorder
{
public:
    virtual ~SessionRecorder() = default;
    virtual void appendRecord(const SessionRecord &record, std::function<void(bool ok)> done) = 0;
};
