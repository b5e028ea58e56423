#pragma once

#include "SessionRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The session log written out for other programs.
namespace sessionexport {

enum class Format { csv, json };

// A local time in ISO 8601 with the offset from UTC in force at that moment, to the second:
// "2026-03-02T13:30:00+01:00" ("Z" is never used, so that a spreadsheet shows local times).
[[nodiscard]] QString offsetTime(const LocalTime &time);

// One CSV field: as it is, or in double quotes (inner quotes doubled) when it holds a comma, a quote, a
// carriage return or a line feed.
[[nodiscard]] QString csvField(const QString &text);

// The records as CSV (RFC 4180, UTF-8 without a byte order mark, lines ended by CR LF), a header row
// "start,end,minutes,type,completed" and one row per record in log order: both times with their offset,
// the whole minutes the statistics count for the record, the type's stored name and "true" or "false".
[[nodiscard]] QByteArray toCsv(const QList<SessionRecord> &records);

// Writes `bytes` to `path` atomically: the file is either replaced whole or left as it was. Empty on
// success, otherwise the system's reason.
[[nodiscard]] QString writeFile(const QString &path, const QByteArray &bytes);

} // namespace sessionexport
