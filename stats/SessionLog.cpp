#include "SessionLog.h"

#include "LocalZoneCache.h"
#include "PreferenceStore.h"
#include "SessionRecordJson.h"
#include "StatsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

const QString SessionLog::storeKey = QStringLiteral("sessions");

namespace {

// The stored value as text. A value of another type than text (only a hand-edited file holds one) is taken
// in its JSON form, which reads as no array.
std::optional<QString> storedText(const PreferenceStore &store)
{
    try {
        return store.getString(SessionLog::storeKey);
    } catch (const PreferenceTypeError &error) {
        // Read as the type it holds, below.
        qCWarning(lcStats) << "reading the stored session log:" << error.what();
    }
    try {
        if (const std::optional<bool> value = store.getBool(SessionLog::storeKey))
            return *value ? QStringLiteral("true") : QStringLiteral("false");
    } catch (const PreferenceTypeError &) {
        // Not a truth value either: a number, below (the first attempt has logged).
    }
    try {
        if (const std::optional<double> value = store.getDouble(SessionLog::storeKey))
            return QString::number(*value, 'g', 17);
    } catch (const PreferenceTypeError &error) {
        qCWarning(lcStats) << "the stored session log is of no readable type:" << error.what();
    }
    return std::nullopt;
}

SessionRecordsRead readStored(const PreferenceStore &store)
{
    const std::optional<QString> stored = storedText(store);
    if (!stored)
        return {};
    return sessionRecordsFromJson(QStringView(*stored));
}

// The stored text with `record` appended and every record that ended before `cutOff` removed, when `stored`
// is in the form the log writes and every record in it is readable; none otherwise. Kept elements are
// copied as they are, which is what writing their records again would give.
std::optional<QString> appendToWritten(QStringView stored, const SessionRecord &record, qint64 cutOff)
{
    const std::optional<QList<sessionjson::WrittenElement>> elements = sessionjson::scanWritten(stored);
    if (!elements)
        return std::nullopt;
    LocalZoneCache zone;
    QString out;
    out.reserve(stored.size() + 160);
    out.append(u'[');
    for (const sessionjson::WrittenElement &element : *elements) {
        const std::optional<sessionjson::WrittenTime> end = sessionjson::readWrittenTime(element.endTime);
        if (!end || !sessionjson::readWrittenTime(element.startTime))
            return std::nullopt;
        if (zone.epochMsFromLocal(end->date, end->msOfDay) * 1000 + end->micros < cutOff)
            continue;
        if (out.size() > 1)
            out.append(u',');
        out.append(element.text);
    }
    if (record.endTime.epochMicros() >= cutOff) {
        QByteArray added;
        sessionjson::appendRecord(added, zone, record);
        if (out.size() > 1)
            out.append(u',');
        out.append(QString::fromUtf8(added));
    }
    out.append(u']');
    return out;
}

// Writes `bytes` to a new file "<folder>/sessions-unreadable-<stamp>.json" (or "...-<stamp>-2.json" and
// so on when that name is taken), never replacing a file.
bool saveAside(const QString &folder, const QString &stamp, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
        QFile file(folder + QStringLiteral("/sessions-unreadable-") + stamp + suffix + QStringLiteral(".json"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return false;
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written)
            file.remove();
        return written;
    }
    return false;
}

} // namespace

SessionLog::SessionLog(PreferenceStore &store, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
{
    reload();
}

QList<SessionRecord> SessionLog::loadRecords() const
{
    return readStored(m_store).records;
}

void SessionLog::appendRecord(const SessionRecord &record, std::function<void(bool ok)> done)
{
    const qint64 cutOff = m_clock.now().epochMicros() - keptMicros;
    const std::optional<QString> text = storedText(m_store);
    if (text) {
        if (std::optional<QString> appended = appendToWritten(*text, record, cutOff)) {
            m_store.setString(storeKey, *appended, std::move(done));
            return;
        }
    }

    SessionRecordsRead read = text ? sessionRecordsFromJson(QStringView(*text)) : SessionRecordsRead{};
    const bool unreadable = text && !text->isEmpty() && (!read.isArray || read.unreadableCount > 0);
    if (unreadable && *text != m_savedAsideText) {
        // Keep what could not be read before this write replaces it; then append as usual.
        const QString folder = QFileInfo(m_store.filePath()).absolutePath();
        const QString stamp =
            QLocale::c().toString(m_clock.now().time.toLocalTime(), QStringLiteral("yyyyMMdd-HHmmss-zzz"));
        QFuture<bool> saved = QtConcurrent::run(saveAside, folder, stamp, text->toUtf8());
        saved.then(this, [this, record, done = std::move(done), kept = *text](bool ok) mutable {
            if (!ok) {
                if (done)
                    done(false);
                return;
            }
            m_savedAsideText = kept;
            appendRecord(record, std::move(done));
        });
        return;
    }

    read.records.append(record);
    read.records.removeIf([cutOff](const SessionRecord &r) { return r.endTime.epochMicros() < cutOff; });
    m_store.setString(storeKey, QString::fromUtf8(sessionRecordsToJson(read.records)), std::move(done));
}

void SessionLog::syncWithTimer(int savedRecordCount)
{
    if (savedRecordCount == m_lastSeenCount)
        return;
    m_lastSeenCount = savedRecordCount;
    reload();
    emit recordsChanged();
}

void SessionLog::reload()
{
    m_records = loadRecords();
    m_counted.clear();
    m_counted.reserve(m_records.size());
    LocalZoneCache zone;
    for (const SessionRecord &record : m_records) {
        m_counted.append({zone.toLocal(record.startTime.time).date.toJulianDay(), record.wholeMinutes(),
                          record.isCompletedWork()});
    }
}

QDate SessionLog::today() const
{
    return LocalZoneCache().toLocal(m_clock.now().time).date;
}

QList<SessionRecord> SessionLog::todaySessions() const
{
    const qint64 day = today().toJulianDay();
    QList<SessionRecord> result;
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (m_counted[i].counts && m_counted[i].startDay == day)
            result.append(m_records[i]);
    }
    return result;
}

int SessionLog::todaySessionCount() const
{
    const qint64 day = today().toJulianDay();
    return int(std::count_if(m_counted.cbegin(), m_counted.cend(),
                             [day](const Counted &c) { return c.counts && c.startDay == day; }));
}

qint64 SessionLog::todayMinutes() const
{
    const qint64 day = today().toJulianDay();
    qint64 sum = 0;
    for (const Counted &c : m_counted) {
        if (c.counts && c.startDay == day)
            sum += c.minutes;
    }
    return sum;
}

qint64 SessionLog::allTimeMinutes() const
{
    qint64 sum = 0;
    for (const Counted &c : m_counted) {
        if (c.counts)
            sum += c.minutes;
    }
    return sum;
}

int SessionLog::allTimeSessionCount() const
{
    return int(std::count_if(m_counted.cbegin(), m_counted.cend(), [](const Counted &c) { return c.counts; }));
}

QList<DayMinutes> SessionLog::lastSevenDays() const
{
    const QDate last = today();
    const qint64 lastDay = last.toJulianDay();
    QList<DayMinutes> days;
    for (int n = 6; n >= 0; --n)
        days.append({last.addDays(-n), 0});
    for (const Counted &c : m_counted) {
        const qint64 before = lastDay - c.startDay;
        if (c.counts && before >= 0 && before <= 6)
            days[6 - before].minutes += c.minutes;
    }
    return days;
}

QVariantList SessionLog::lastSevenDaysList() const
{
    QVariantList list;
    const QList<DayMinutes> days = lastSevenDays();
    for (qsizetype i = 0; i < days.size(); ++i) {
        list.append(QVariantMap{{QStringLiteral("date"), days[i].day.toString(Qt::ISODate)},
                                {QStringLiteral("dayOfWeek"), days[i].day.dayOfWeek()},
                                {QStringLiteral("minutes"), days[i].minutes},
                                {QStringLiteral("today"), i == days.size() - 1}});
    }
    return list;
}
