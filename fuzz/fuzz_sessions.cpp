// The session log as stored under "sessions". Any text must read as records (or none) without a fault, and
// every figure the log computes from a record must be computable. The fast reader of the log's own form
// must agree with the general JSON reader, the append's reading of end times with the reader's, and the
// records written again must read back to the same text.

#include "FuzzSupport.h"

#include "LocalZoneCache.h"
#include "SessionRecord.h"
#include "SessionRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool sameRecord(const SessionRecord &a, const SessionRecord &b)
{
    return a.id == b.id && a.startTime == b.startTime && a.endTime == b.endTime && a.type == b.type
        && a.completed == b.completed;
}

bool sameRecords(const QList<SessionRecord> &a, const QList<SessionRecord> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), sameRecord);
}

// The general reader alone: the JSON parser and one record per element.
SessionRecordsRead readAsJson(QStringView text)
{
    SessionRecordsRead result;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return result;
    result.isArray = true;
    for (const QJsonValue &element : document.array()) {
        const std::optional<SessionRecord> record =
            element.isObject() ? SessionRecord::fromJson(element.toObject()) : std::nullopt;
        if (record)
            result.records.append(*record);
        else
            ++result.unreadableCount;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const SessionRecordsRead read = sessionRecordsFromJson(QStringView(text));

    // What the log and its statistics compute from every record.
    qint64 minutes = 0;
    for (const SessionRecord &record : read.records) {
        FUZZ_CHECK(record.startTime.time.isValid() && record.endTime.time.isValid());
        minutes += record.wholeMinutes();
        (void)record.isCompletedWork();
        (void)record.startTime.time.date();
        (void)record.endTime.epochMicros();
    }
    (void)minutes;

    // Text in the log's own form: the fast reader gives what the general reader gives, and an append
    // reads every end time as the same instant as the reader does.
    if (const std::optional<QList<sessionjson::WrittenElement>> written = sessionjson::scanWritten(text)) {
        if (!fuzzsupport::holdsByteOrderMark(text)) {
            const SessionRecordsRead general = readAsJson(text);
            FUZZ_CHECK(general.isArray && read.isArray);
            FUZZ_CHECK(general.unreadableCount == read.unreadableCount);
            FUZZ_CHECK(sameRecords(general.records, read.records));
        }

        LocalZoneCache zone;
        for (const sessionjson::WrittenElement &element : *written) {
            for (QStringView time : {element.startTime, element.endTime}) {
                const std::optional<sessionjson::WrittenTime> parts = sessionjson::readWrittenTime(time);
                if (!parts)
                    continue;
                const std::optional<LocalTime> parsed = parseLocalTime(time);
                FUZZ_CHECK(parsed.has_value());
                FUZZ_CHECK(zone.epochMsFromLocal(parts->date, parts->msOfDay) * 1000 + parts->micros
                           == parsed->epochMicros());
            }
        }
    }

    // Written again, the records read back whole; a second writing changes nothing more.
    const QByteArray once = sessionRecordsToJson(read.records);
    const SessionRecordsRead reread = sessionRecordsFromJson(once);
    FUZZ_CHECK(reread.isArray);
    FUZZ_CHECK(reread.unreadableCount == 0);
    FUZZ_CHECK(reread.records.size() == read.records.size());
    const bool exact = std::none_of(read.records.cbegin(), read.records.cend(),
                                    [](const SessionRecord &r) { return fuzzsupport::holdsByteOrderMark(r.id); });
    if (exact)
        FUZZ_CHECK(sessionRecordsToJson(reread.records) == once);
    return 0;
}
