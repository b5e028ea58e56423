#pragma once

// The session log's JSON form, for the log's own fast paths. Not for use outside stats/.

#include "LocalZoneCache.h"
#include "SessionRecord.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <optional>

namespace sessionjson {

// parseLocalTime, with a zone cache shared by many calls.
[[nodiscard]] std::optional<LocalTime> parseLocalTime(QStringView text, LocalZoneCache &zone);
// Appends the record's JSON object.
void appendRecord(QByteArray &out, LocalZoneCache &zone, const SessionRecord &record);

// A time in its written form, read without building a date-time.
struct WrittenTime
{
    QDate date;
    int msOfDay = 0; // 0 .. 86,399,999
    int micros = 0;  // 0 .. 999
};
// The parts of `text` when it is a valid time in the written form (see scanWritten); none otherwise.
[[nodiscard]] std::optional<WrittenTime> readWrittenTime(QStringView text);

// One element of a stored array in the form the log writes.
struct WrittenElement
{
    QStringView text; // the whole object, "{...}"
    QStringView id;
    QStringView startTime;
    QStringView endTime;
    SessionType type = SessionType::work;
    bool completed = true;
};

// The elements of `text` when it is exactly in the form the log writes: compact, keys in their order, no
// escapes in strings, times in their written form (which does not say that they are valid dates). None at
// the first difference: such text goes through the general JSON reader, which gives the same records
// for text of this form.
[[nodiscard]] std::optional<QList<WrittenElement>> scanWritten(QStringView text);

} // namespace sessionjson
