#include "SessionRecord.h"

#include "LocalZoneCache.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <array>

namespace {

const std::array<QStringView, 3> typeNames = {u"work", u"shortBreak", u"longBreak"};

// Appends `n` as exactly `width` decimal digits (n >= 0).
void appendDigits(QByteArray &out, qint64 n, int width)
{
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
    // QDate has no year 0: its year -1 is the year 0000 of ISO 8601.
    const int qtYear = local.date.year();
    const qint64 year = qtYear < 0 ? qint64(qtYear) + 1 : qtYear;
    if (year >= 0 && year <= 9999) {
        appendDigits(out, year, 4);
    } else {
        out.append(year < 0 ? '-' : '+');
        appendDigits(out, year < 0 ? -year : year, 6);
    }
    out.append('-');
    appendDigits(out, local.date.month(), 2);
    out.append('-');
    appendDigits(out, local.date.day(), 2);
    out.append('T');
    appendDigits(out, local.time.hour(), 2);
    out.append(':');
    appendDigits(out, local.time.minute(), 2);
    out.append(':');
    appendDigits(out, local.time.second(), 2);
    out.append('.');
    appendDigits(out, local.time.msec(), 3);
    if (time.micros != 0)
        appendDigits(out, time.micros, 3);
}

void appendRecord(QByteArray &out, LocalZoneCache &zone, const SessionRecord &record)
{
    out.append("{\"id\":");
    const auto plain = [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x80 && c != u'"' && c != u'\\'; };
    if (std::all_of(record.id.cbegin(), record.id.cend(), plain)) {
        out.append('"');
        out.append(record.id.toLatin1());
        out.append('"');
    } else {
        // Ids the program makes are digits; an id read from elsewhere is written back as it was read.
        const QByteArray array = QJsonDocument(QJsonArray{record.id}).toJson(QJsonDocument::Compact);
        out.append(array.mid(1, array.size() - 2));
    }
    out.append(",\"startTime\":\"");
    appendLocalTime(out, zone, record.startTime);
    out.append("\",\"endTime\":\"");
    appendLocalTime(out, zone, record.endTime);
    out.append("\",\"type\":\"");
    out.append(sessionTypeName(record.type).toLatin1());
    out.append("\",\"completed\":");
    out.append(record.completed ? "true}" : "false}");
}

// Reads `count` digits at `pos`; -1 when they are not all digits.
int readDigits(QStringView text, qsizetype &pos, int count)
{
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    pos += count;
    return value;
}

std::optional<LocalTime> parseLocalTime(QStringView text, LocalZoneCache &zone)
{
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
    while (digitsEnd < text.size() && text[digitsEnd].isDigit() && text[digitsEnd].unicode() < 0x80)
        ++digitsEnd;
    const qsizetype yearDigits = digitsEnd - pos;
    if (yearDigits < 4 || yearDigits > 6 || (!signedYear && yearDigits != 4))
        return std::nullopt;
    const int isoYear = sign * readDigits(text, pos, int(yearDigits));
    if (pos >= text.size() || text[pos++] != u'-')
        return std::nullopt;
    const int month = readDigits(text, pos, 2);
    if (month < 0 || pos >= text.size() || text[pos++] != u'-')
        return std::nullopt;
    const int day = readDigits(text, pos, 2);
    if (day < 0)
        return std::nullopt;
    const QDate date(isoYear <= 0 ? isoYear - 1 : isoYear, month, day);
    if (!date.isValid())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, fractionMicros = 0;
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
                    if (digits < 6)
                        fractionMicros = fractionMicros * 10 + (text[pos].unicode() - u'0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0)
                    return std::nullopt;
                for (; digits < 6; ++digits)
                    fractionMicros *= 10;
            }
        }
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QTime clock(hour, minute, second, fractionMicros / 1000);
    const int micros = fractionMicros % 1000;

    if (pos == text.size())
        return LocalTime{zone.fromLocal(date, clock), micros};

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
        int offsetMinutes = 0;
        if (pos < text.size()) {
            offsetMinutes = readDigits(text, pos, 2);
            if (offsetMinutes < 0 || offsetMinutes > 59)
                return std::nullopt;
        }
        offsetSeconds = offsetSign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    const QDateTime instant(date, clock, Qt::OffsetFromUTC, offsetSeconds);
    if (!instant.isValid())
        return std::nullopt;
    return LocalTime{instant.toLocalTime(), micros};
}

std::optional<SessionRecord> recordFromJson(const QJsonObject &object, LocalZoneCache &zone)
{
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue start = object.value(QLatin1String("startTime"));
    const QJsonValue end = object.value(QLatin1String("endTime"));
    const QJsonValue type = object.value(QLatin1String("type"));
    const QJsonValue completed = object.value(QLatin1String("completed"));
    if (!id.isString() || !start.isString() || !end.isString() || !type.isString() || !completed.isBool())
        return std::nullopt;
    const std::optional<SessionType> kind = sessionTypeFromName(type.toString());
    if (!kind)
        return std::nullopt;
    std::optional<LocalTime> startTime = parseLocalTime(start.toString(), zone);
    std::optional<LocalTime> endTime = parseLocalTime(end.toString(), zone);
    if (!startTime || !endTime)
        return std::nullopt;
    return SessionRecord{id.toString(), std::move(*startTime), std::move(*endTime), *kind, completed.toBool()};
}

} // namespace

LocalTime LocalTime::fromEpochMicros(qint64 us)
{
    qint64 ms = us / 1000;
    qint64 rest = us % 1000;
    if (rest < 0) {
        rest += 1000;
        --ms;
    }
    return {QDateTime::fromMSecsSinceEpoch(ms), int(rest)};
}

QString sessionTypeName(SessionType type)
{
    const auto index = static_cast<std::size_t>(type);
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
    LocalZoneCache zone;
    QByteArray out;
    appendLocalTime(out, zone, time);
    return QString::fromLatin1(out);
}

std::optional<LocalTime> parseLocalTime(QStringView text)
{
    LocalZoneCache zone;
    return parseLocalTime(text, zone);
}

QByteArray SessionRecord::toJson() const
{
    LocalZoneCache zone;
    QByteArray out;
    appendRecord(out, zone, *this);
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
    out.reserve(2 + records.size() * 120);
    out.append('[');
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendRecord(out, zone, records[i]);
    }
    out.append(']');
    return out;
}

SessionRecordsRead sessionRecordsFromJson(const QByteArray &json)
{
    SessionRecordsRead result;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return result;
    result.isArray = true;
    const QJsonArray array = document.array();
    result.records.reserve(array.size());
    LocalZoneCache zone;
    for (const QJsonValue &element : array) {
        std::optional<SessionRecord> record;
        if (element.isObject())
            record = recordFromJson(element.toObject(), zone);
        if (record)
            result.records.append(std::move(*record));
        else
            ++result.unreadableCount;
    }
    return result;
}
