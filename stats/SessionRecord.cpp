/*
 * Turns finished-work records into the JSON text of the log and back. Writing goes through one
 * routine that lays out each object by hand, with times as local readings. Reading first tries a
 * strict scan for exactly that layout, and falls back to Qt's JSON parser for the whole text when
 * anything deviates. Both routes parse times with the same reader and repair records that cross a
 * repeated hour, so they agree on what is readable. Writer and scanner must change together, and
 * one zone cache is shared across a whole log.
 */
#include "SessionRecord.h"

#include "SessionRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <array>

namespace {

// The index of a name is the numeric value of its SessionType, and both conversions below cast
// between the two. Reordering one without the other would silently change the kind of stored
// records.
const std::array<QStringView, 3> typeNames = {u"work", u"shortBreak", u"longBreak"};

// The years a stored time may have.
constexpr int minRecordYear = 1;
// Both limits are inclusive and apply to reading; the writer below can still express years outside
// them.
constexpr int maxRecordYear = 9999;

// Appends `n` as exactly `width` decimal digits (n >= 0).
void appendDigits(QByteArray &out, qint64 n, int width)
{
    // The digits are filled from the right, so a short number gets leading zeros: 7 with width 3
    // gives "007". Digits beyond `width` are dropped, so the caller has to pass a width that fits,
    // and one no larger than this buffer.
    char buffer[24];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = char('0' + n % 10);
        n /= 10;
    }
    out.append(buffer, width);
}

void appendLocalTime(QByteArray &out, LocalZoneCache &zone, const LocalTime &time)
{
    const LocalZoneCache::Reading local = zone.toLocal(time.time);
    int qtYear = 0, month = 0, day = 0;
    local.date.getDate(&qtYear, &month, &day);
    // QDate has no year 0: its year -1 is the year 0000 of ISO 8601.
    const qint64 year = qtYear < 0 ? qint64(qtYear) + 1 : qtYear;
    // With the shift above, Qt's year -1 is written "0000" and its year -2 becomes -1, written
    // "-000001". A year of 12026 takes the same signed branch and gives "+012026".
    if (year >= 0 && year <= 9999) {
        appendDigits(out, year, 4);
    } else {
        out.append(year < 0 ? '-' : '+');
        appendDigits(out, year < 0 ? -year : year, 6);
    }
    const int ms = local.time.msecsSinceStartOfDay();
    // The letters are placeholders at fixed positions, overwritten below; the dashes, the "T", the
    // colons and the point stay. `put` writes two digits and so needs a value from 0 to 99.
    char buffer[] = "-MM-DDTHH:mm:ss.zzz";
    const auto put = [&buffer](int at, int value) {
        buffer[at] = char('0' + value / 10);
        buffer[at + 1] = char('0' + value % 10);
    };
    put(1, month);
    put(4, day);
    // Each unit is cut out of the milliseconds since midnight. For 13:30 that is 48,600,000:
    // divided by 3,600,000 it gives 13, and divided by 60,000 it gives 810, whose remainder by 60
    // is 30.
    put(7, ms / 3'600'000);
    put(10, ms / 60'000 % 60);
    put(13, ms / 1000 % 60);
    buffer[16] = char('0' + ms % 1000 / 100);
    buffer[17] = char('0' + ms % 100 / 10);
    buffer[18] = char('0' + ms % 10);
    // The size less one leaves out the terminating zero of the literal, which would otherwise end
    // up inside the JSON string.
    out.append(buffer, sizeof buffer - 1);
    // The microseconds follow the milliseconds without a separator, so 0 ms and 250 µs read
    // ".000250". Leaving out a zero part matters to the scanner, which refuses a written "000"
    // here.
    if (time.micros != 0)
        appendDigits(out, time.micros, 3);
}

// These spellings have to match `typeNames`, since the readers look a stored name up there and
// treat an unknown one as unreadable.
const char *typeNameLatin1(SessionType type)
{
    switch (type) {
    case SessionType::shortBreak:
        return "shortBreak";
    case SessionType::longBreak:
        return "longBreak";
    case SessionType::work:
        break;
    }
    return "work";
}

} // namespace

// The key order and the absence of blanks are what `scanWritten` matches literally. A change made
// here alone would still be valid JSON, but each non-empty log would then take the slower general
// parser.
void sessionjson::appendRecord(QByteArray &out, LocalZoneCache &zone, const SessionRecord &record)
{
    out.append("{\"id\":");
    // Characters that JSON allows unescaped and that are one byte in both Latin-1 and UTF-8. An id
    // made of these can be copied between quotes as it is; an empty id passes too and gives "".
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'"' && c != u'\\'; };
    if (std::all_of(record.id.cbegin(), record.id.cend(), plain)) {
        out.append('"');
        out.append(record.id.toLatin1());
        out.append('"');
    } else {
        // Ids the program makes are digits; an id read from elsewhere is written back as it was read.
        const QByteArray array = QJsonDocument(QJsonArray{record.id}).toJson(QJsonDocument::Compact);
        // Qt escapes the id as the single element of an array, and cutting off the first and last
        // byte removes the brackets: ["a\"b"] becomes "a\"b", quotes included.
        out.append(array.mid(1, array.size() - 2));
    }
    out.append(",\"startTime\":\"");
    appendLocalTime(out, zone, record.startTime);
    out.append("\",\"endTime\":\"");
    appendLocalTime(out, zone, record.endTime);
    out.append("\",\"type\":\"");
    out.append(typeNameLatin1(record.type));
    out.append("\",\"completed\":");
    out.append(record.completed ? "true}" : "false}");
}

namespace {

// Reads `count` digits at `pos`; -1 when they are not all digits.
int readDigits(QStringView text, qsizetype &pos, int count)
{
    // The length is checked before any character is read, so callers may ask for digits at the
    // very end of the text and get -1.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    // The position moves only on success; after a -1 it still points at the first digit asked for.
    pos += count;
    return value;
}

} // namespace

std::optional<LocalTime> sessionjson::parseLocalTime(QStringView text, LocalZoneCache &zone)
{
    // `pos` is the next unread character throughout. Each part either consumes its characters or
    // ends the whole read with none, so a half-understood time is never returned.
    qsizetype pos = 0;
    // Year: four digits, or a sign and four to six digits.
    int sign = 1;
    bool signedYear = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        sign = text[0] == u'-' ? -1 : 1;
        signedYear = true;
        ++pos;
    }
    qsizetype digitsEnd = pos;
    // `isDigit` also accepts digits of other scripts, so the second test limits the run to ASCII,
    // which is what `readDigits` can convert.
    while (digitsEnd < text.size() && text[digitsEnd].isDigit() && text[digitsEnd].unicode() < 0x80)
        ++digitsEnd;
    const qsizetype yearDigits = digitsEnd - pos;
    // Without a sign the run must be exactly four digits, which refuses the compact form
    // "20260302", a run of eight.
    if (yearDigits < 4 || yearDigits > 6 || (!signedYear && yearDigits != 4))
        return std::nullopt;
    const int isoYear = sign * readDigits(text, pos, int(yearDigits));
    // Only the years 0001..9999 are read, in the text and (below) in the local reading: the microseconds
    // since the epoch of far years overflow the arithmetic of the log's figures.
    if (isoYear < minRecordYear || isoYear > maxRecordYear)
        return std::nullopt;
    // The bounds test comes first in the condition, so the character is read and consumed only
    // when there is one. The same pattern is used for the later separators.
    if (pos >= text.size() || text[pos++] != u'-')
        return std::nullopt;
    const int month = readDigits(text, pos, 2);
    if (month < 0 || pos >= text.size() || text[pos++] != u'-')
        return std::nullopt;
    const int day = readDigits(text, pos, 2);
    if (day < 0)
        return std::nullopt;
    // The digits alone allow month 13 or 30 February; the calendar check refuses them.
    const QDate date(isoYear, month, day);
    if (!date.isValid())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, fractionMicros = 0;
    // A date on its own keeps the zeros above and reads as midnight. Whatever follows a date must
    // be a time, so "2026-03-02Z" is refused.
    if (pos < text.size()) {
        if (text[pos] != u'T' && text[pos] != u't' && text[pos] != u' ')
            return std::nullopt;
        ++pos;
        hour = readDigits(text, pos, 2);
        if (hour < 0 || pos >= text.size() || text[pos++] != u':')
            return std::nullopt;
        minute = readDigits(text, pos, 2);
        if (minute < 0)
            return std::nullopt;
        if (pos < text.size() && text[pos] == u':') {
            ++pos;
            second = readDigits(text, pos, 2);
            if (second < 0)
                return std::nullopt;
            if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
                ++pos;
                int digits = 0;
                while (pos < text.size() && text[pos].unicode() >= u'0' && text[pos].unicode() <= u'9') {
                    // Digits after the sixth are counted but not added, which drops them without
                    // rounding and keeps a long fraction from overflowing the int.
                    if (digits < 6)
                        fractionMicros = fractionMicros * 10 + (text[pos].unicode() - u'0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0)
                    return std::nullopt;
                // Scales a short fraction up to microseconds: ".5" is held as 5 with one digit,
                // and five multiplications make it 500,000, that is 500 ms and 0 µs below.
                for (; digits < 6; ++digits)
                    fractionMicros *= 10;
            }
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QTime clock(hour, minute, second, fractionMicros / 1000);
    // QTime holds no more than milliseconds, so the last three digits travel beside it in
    // LocalTime.
    const int micros = fractionMicros % 1000;

    // Both exits check the year of the resulting local reading, not just that of the text:
    // "9999-12-31T23:30Z" falls in the year 10000 in a zone east of Greenwich by half an hour or
    // more, and is refused.
    const auto inRange = [micros](const QDateTime &time) -> std::optional<LocalTime> {
        const int year = time.date().year();
        if (!time.isValid() || year < minRecordYear || year > maxRecordYear)
            return std::nullopt;
        return LocalTime{time, micros};
    };
    if (pos == text.size())
        return inRange(zone.fromLocal(date, clock));

    // A zone designator: the text names an instant.
    int offsetSeconds = 0;
    if (text[pos] == u'Z' || text[pos] == u'z') {
        ++pos;
    } else if (text[pos] == u'+' || text[pos] == u'-') {
        const int offsetSign = text[pos] == u'-' ? -1 : 1;
        ++pos;
        const int offsetHours = readDigits(text, pos, 2);
        if (offsetHours < 0)
            return std::nullopt;
        if (pos < text.size() && text[pos] == u':')
            ++pos;
        // The minutes may be left out and the colon is optional, so "+02", "+0200" and "+02:00"
        // mean the same.
        int offsetMinutes = 0;
        if (pos < text.size()) {
            offsetMinutes = readDigits(text, pos, 2);
            if (offsetMinutes < 0 || offsetMinutes > 59)
                return std::nullopt;
        }
        // The sign covers hours and minutes together: "-03:30" is -(10,800 + 1,800) = -12,600
        // seconds.
        offsetSeconds = offsetSign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    const QDateTime instant(date, clock, Qt::OffsetFromUTC, offsetSeconds);
    if (!instant.isValid())
        return std::nullopt;
    // The offset is in whole seconds, so converting to local time leaves the separate microseconds
    // correct.
    return inRange(instant.toLocalTime());
}

namespace {

// Times are stored as local readings without an offset, so the two readings of the hour that an autumn
// change of the clocks repeats are read with one offset, and a record across the change can end before it
// starts (02:20 summer time to 02:10 winter time reads as minus ten minutes, not fifty). Such a record —
// its end earlier than its start by less than the change — is read with the offset before the change for
// its start and the offset after it for its end.
void readAcrossRepeatedHour(SessionRecord &record)
{
    const qint64 startMs = record.startTime.time.toMSecsSinceEpoch();
    const qint64 endMs = record.endTime.time.toMSecsSinceEpoch();
    const qint64 backMicros = record.startTime.epochMicros() - record.endTime.epochMicros();
    // A record that does not run backwards is left exactly as it was read.
    if (backMicros <= 0)
        return;
    // The offsets in force a while before the start and a while after the end, clear of the change.
    constexpr qint64 clearMs = 3 * 3600 * 1000;
    const int before = QDateTime::fromMSecsSinceEpoch(startMs - clearMs).offsetFromUtc();
    const int after = QDateTime::fromMSecsSinceEpoch(endMs + clearMs).offsetFromUtc();
    // The repair needs clocks that went back between the two moments, and a gap smaller than that
    // change. 02:50 to 01:40 is 70 minutes backwards, more than a one-hour change explains, so it
    // stays and `wholeMinutes` counts it as 0.
    if (before <= after || backMicros >= qint64(before - after) * 1'000'000)
        return;
    // Takes the local clock reading as if it were UTC, so that subtracting a chosen offset gives
    // the instant that reading names under it.
    const auto reading = [](const QDateTime &time) {
        const QDateTime local = time.toLocalTime();
        return QDateTime(local.date(), local.time(), Qt::UTC).toMSecsSinceEpoch();
    };
    // For 02:20 to 02:10 with offsets of two hours and one hour, the start becomes 00:20 UTC and
    // the end 01:10 UTC, fifty minutes apart.
    const qint64 start = reading(record.startTime.time) - qint64(before) * 1000;
    const qint64 end = reading(record.endTime.time) - qint64(after) * 1000;
    if (end * 1000 + record.endTime.micros < start * 1000 + record.startTime.micros)
        return;
    // Each end gets its own fixed offset, so its date and time still show the stored clock reading
    // although the instant has been corrected.
    record.startTime.time = QDateTime::fromMSecsSinceEpoch(start, Qt::OffsetFromUTC, before);
    record.endTime.time = QDateTime::fromMSecsSinceEpoch(end, Qt::OffsetFromUTC, after);
}

std::optional<SessionRecord> recordFromJson(const QJsonObject &object, LocalZoneCache &zone)
{
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue start = object.value(QLatin1String("startTime"));
    const QJsonValue end = object.value(QLatin1String("endTime"));
    const QJsonValue type = object.value(QLatin1String("type"));
    const QJsonValue completed = object.value(QLatin1String("completed"));
    // A missing key gives an undefined value, which fails these type tests, so absent and wrongly
    // typed fields are refused alike. Nothing is converted: a number as id or "true" as text makes
    // the record unreadable.
    if (!id.isString() || !start.isString() || !end.isString() || !type.isString() || !completed.isBool())
        return std::nullopt;
    const std::optional<SessionType> kind = sessionTypeFromName(type.toString());
    if (!kind)
        return std::nullopt;
    std::optional<LocalTime> startTime = sessionjson::parseLocalTime(start.toString(), zone);
    std::optional<LocalTime> endTime = sessionjson::parseLocalTime(end.toString(), zone);
    if (!startTime || !endTime)
        return std::nullopt;
    SessionRecord record{id.toString(), std::move(*startTime), std::move(*endTime), *kind, completed.toBool()};
    readAcrossRepeatedHour(record);
    return record;
}

} // namespace

QString sessionTypeName(SessionType type)
{
    const auto index = static_cast<std::size_t>(type);
    // A value outside the enum, which a cast can produce, is named "work" instead of reading past
    // the array.
    return (index < typeNames.size() ? typeNames[index] : typeNames[0]).toString();
}

std::optional<SessionType> sessionTypeFromName(QStringView name)
{
    for (std::size_t i = 0; i < typeNames.size(); ++i) {
        if (name == typeNames[i])
            return static_cast<SessionType>(i);
    }
    return std::nullopt;
}

QString formatLocalTime(const LocalTime &time)
{
    // A cache for this one call. Code that handles many times should pass a shared one to the
    // `sessionjson` functions, as the whole-log functions below do.
    LocalZoneCache zone;
    QByteArray out;
    appendLocalTime(out, zone, time);
    return QString::fromLatin1(out);
}

std::optional<LocalTime> parseLocalTime(QStringView text)
{
    LocalZoneCache zone;
    return sessionjson::parseLocalTime(text, zone);
}

QByteArray SessionRecord::toJson() const
{
    LocalZoneCache zone;
    QByteArray out;
    sessionjson::appendRecord(out, zone, *this);
    return out;
}

std::optional<SessionRecord> SessionRecord::fromJson(const QJsonObject &object)
{
    LocalZoneCache zone;
    return recordFromJson(object, zone);
}

QByteArray sessionRecordsToJson(const QList<SessionRecord> &records)
{
    LocalZoneCache zone;
    QByteArray out;
    // Only a size estimate to limit reallocation; longer records simply make the array grow.
    out.reserve(2 + records.size() * 120);
    out.append('[');
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i > 0)
            out.append(',');
        sessionjson::appendRecord(out, zone, records[i]);
    }
    out.append(']');
    return out;
}

SessionRecordsRead sessionRecordsFromJson(QStringView json)
{
    SessionRecordsRead result;
    LocalZoneCache zone;
    // Succeeds only when every element has the written layout. One odd element, such as an unknown
    // type, sends the entire text to the general parser, which can then skip just that element.
    if (const std::optional<QList<sessionjson::WrittenElement>> written = sessionjson::scanWritten(json)) {
        result.isArray = true;
        result.records.reserve(written->size());
        for (const sessionjson::WrittenElement &element : *written) {
            std::optional<LocalTime> start = sessionjson::parseLocalTime(element.startTime, zone);
            std::optional<LocalTime> end = sessionjson::parseLocalTime(element.endTime, zone);
            // The scan checks the shape of a time, not its value, so month 13 gets this far. It is
            // counted as unreadable, just as the general route would count it.
            if (start && end) {
                SessionRecord record{element.id.toString(), std::move(*start), std::move(*end), element.type,
                                     element.completed};
                readAcrossRepeatedHour(record);
                result.records.append(std::move(record));
            } else {
                ++result.unreadableCount;
            }
        }
        return result;
    }

    // `result` is still empty here because the scan is all or nothing, so no record can be added
    // twice.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return result;
    result.isArray = true;
    const QJsonArray array = document.array();
    result.records.reserve(array.size());
    for (const QJsonValue &element : array) {
        std::optional<SessionRecord> record;
        if (element.isObject())
            record = recordFromJson(element.toObject(), zone);
        // Elements that are not objects leave `record` empty and are counted together with objects
        // that could not be read.
        if (record)
            result.records.append(std::move(*record));
        else
            ++result.unreadableCount;
    }
    return result;
}

SessionRecordsRead sessionRecordsFromJson(const QByteArray &json)
{
    // The temporary string lives until the call returns, and the records own copies of their ids,
    // so no view into it survives.
    return sessionRecordsFromJson(QString::fromUtf8(json));
}

namespace {

// The written form of a time: "yyyy-MM-ddTHH:mm:ss.zzz", three more digits when the microseconds are not
// zero, a signed six-digit year outside 0..9999.
bool isWrittenTime(QStringView t)
{
    qsizetype pos = 0;
    const auto digits = [&t, &pos](int count) {
        for (int i = 0; i < count; ++i, ++pos) {
            if (pos >= t.size() || t[pos].unicode() < u'0' || t[pos].unicode() > u'9')
                return false;
        }
        return true;
    };
    // Moves on even when the character differs; that does no harm because a mismatch ends the
    // check.
    const auto is = [&t, &pos](char16_t c) { return pos < t.size() && t[pos++].unicode() == c; };
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        ++pos;
        if (!digits(6))
            return false;
        const QStringView year = t.sliced(1, 6);
        // Refuses spellings the writer does not produce: a plus sign on a year that fits four
        // digits, such as "+002026", and a negative zero.
        if (t[0] == u'+' ? year < u"010000" : year == u"000000")
            return false;
    } else if (!digits(4)) {
        return false;
    }
    if (!(is(u'-') && digits(2) && is(u'-') && digits(2) && is(u'T') && digits(2) && is(u':') && digits(2)
          && is(u':') && digits(2) && is(u'.') && digits(3)))
        return false;
    if (pos == t.size())
        return true;
    // Three further digits must end the text and must not be "000", because the writer leaves zero
    // microseconds out.
    return digits(3) && pos == t.size() && t.sliced(pos - 3) != u"000";
}

} // namespace

std::optional<sessionjson::WrittenTime> sessionjson::readWrittenTime(QStringView text)
{
    if (!isWrittenTime(text))
        return std::nullopt;
    const qsizetype y = text[0] == u'+' || text[0] == u'-' ? 7 : 4; // length of the year
    if (y == 7) {
        // Six-digit years are rare enough for the general reader.
        LocalZoneCache zone;
        const std::optional<LocalTime> time = parseLocalTime(text, zone);
        if (!time)
            return std::nullopt;
        return WrittenTime{time->time.date(), time->time.time().msecsSinceStartOfDay(), time->micros};
    }
    // Needs no checks of its own: `isWrittenTime` has already established digits at each position
    // read below.
    const auto number = [&text](qsizetype at, int count) {
        int value = 0;
        for (int i = 0; i < count; ++i)
            value = value * 10 + (text[at + i].unicode() - u'0');
        return value;
    };
    const int year = number(0, 4);
    if (year < minRecordYear)
        return std::nullopt; // refused by the reader too
    // Positions count from the end of the year. In "2026-03-02T13:30:00.000250" `y` is 4, so the
    // month is at 5, the day at 8, the hour at 11, the milliseconds at 20 and the microseconds at
    // 23.
    const QDate date(year, number(y + 1, 2), number(y + 4, 2));
    const int hour = number(y + 7, 2), minute = number(y + 10, 2), second = number(y + 13, 2);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    // Plain clock arithmetic with no time zone involved: 13:30 gives 810 minutes, or 48,600,000 ms
    // since midnight.
    const int ms = ((hour * 60 + minute) * 60 + second) * 1000 + number(y + 16, 3);
    const int micros = text.size() > y + 19 ? number(y + 19, 3) : 0;
    return WrittenTime{date, ms, micros};
}

// The elements hold views into `text`, which must therefore outlive the returned list. Any
// deviation from the written layout, even a blank or a trailing newline, gives none for the whole
// text.
std::optional<QList<sessionjson::WrittenElement>> sessionjson::scanWritten(QStringView text)
{
    qsizetype pos = 0;
    // Leaves the position alone on a mismatch, so the caller can try another literal at the same
    // place, as is done for "true}" and "false}".
    const auto take = [&text, &pos](QLatin1String literal) {
        if (!text.sliced(pos).startsWith(literal))
            return false;
        pos += literal.size();
        return true;
    };
    // The rest of a string whose opening quote was taken; none with an escape or a control character.
    const auto string = [&text, &pos](QStringView &out) {
        const qsizetype start = pos;
        for (; pos < text.size(); ++pos) {
            const char16_t c = text[pos].unicode();
            if (c == u'"') {
                out = text.sliced(start, pos - start);
                ++pos;
                return true;
            }
            // With an escape the raw characters would differ from the string's value, and a view
            // could not represent it; the general parser decodes such text instead.
            if (c == u'\\' || c < 0x20)
                return false;
        }
        return false;
    };

    QList<WrittenElement> elements;
    if (!take(QLatin1String("[")))
        return std::nullopt;
    // The empty array is handled before the loop, which demands an element on each pass. That also
    // refuses a comma directly before the closing bracket.
    if (take(QLatin1String("]")))
        return pos == text.size() ? std::optional(elements) : std::nullopt;
    for (;;) {
        WrittenElement e;
        QStringView type;
        const qsizetype begin = pos;
        if (!take(QLatin1String(R"({"id":")")) || !string(e.id)
            || !take(QLatin1String(R"(,"startTime":")")) || !string(e.startTime) || !isWrittenTime(e.startTime)
            || !take(QLatin1String(R"(,"endTime":")")) || !string(e.endTime) || !isWrittenTime(e.endTime)
            || !take(QLatin1String(R"(,"type":")")) || !string(type) || !take(QLatin1String(R"(,"completed":)")))
            return std::nullopt;
        const std::optional<SessionType> kind = sessionTypeFromName(type);
        if (!kind)
            return std::nullopt;
        e.type = *kind;
        if (take(QLatin1String("true}")))
            e.completed = true;
        else if (take(QLatin1String("false}")))
            e.completed = false;
        else
            return std::nullopt;
        // The element's own text from its opening to its closing brace, without the comma that may
        // follow.
        e.text = text.sliced(begin, pos - begin);
        elements.append(e);
        if (take(QLatin1String(",")))
            continue;
        if (take(QLatin1String("]")))
            break;
        return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return elements;
}
