/*
 * Keeps the session log as one JSON text in the preference store, with a copy of its records in
 * memory and the figures worked out from them. Each change starts from the stored text, not from
 * the copy, and has a text that is not wholly readable kept aside before replacing it. Removing
 * and inserting reload the copy and notify at once, while an appended record shows up at the next
 * reload, such as the one syncWithTimer makes. The figures all belong to the date of the last
 * count, which a self-renewing timer checks against the clock.
 */
#include "SessionLog.h"

#include "DayTimer.h"
#include "LocalZoneCache.h"
#include "PreferenceStore.h"
#include "SessionRecordJson.h"
#include "StatsLog.h"
#include "UnreadableValue.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

const QString SessionLog::storeKey = QStringLiteral("sessions");

namespace {

SessionRecordsRead readStored(const PreferenceStore &store)
{
    const std::optional<QString> stored = storedValueText(store, SessionLog::storeKey);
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
        // One unreadable time gives up the whole shortcut, and the caller then reads the full
        // JSON, where unreadable elements are counted. The start is only checked, as the cut-off
        // concerns the end.
        if (!end || !sessionjson::readWrittenTime(element.startTime))
            return std::nullopt;
        // Compared in microseconds. A record that ended exactly at the cut-off stays, as it does
        // in appendRecord's longer path.
        if (zone.epochMsFromLocal(end->date, end->msOfDay) * 1000 + end->micros < cutOff)
            continue;
        // `out` already holds the opening bracket, so a size above 1 means that an element
        // precedes this one and a comma is due.
        if (out.size() > 1)
            out.append(u',');
        out.append(element.text);
    }
    // The new record is held to the same cut-off as the old ones, so the result can be "[]".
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

// Compares by value, since a position may have shifted between two reads of the store. Callers
// take the first match.
bool sameRecord(const SessionRecord &a, const SessionRecord &b)
{
    return a.id == b.id && a.startTime == b.startTime && a.endTime == b.endTime && a.type == b.type
        && a.completed == b.completed;
}

// Whether a stored value holds something its reader skipped: a text that is not a JSON array, or elements
// that are not records. An empty text holds nothing.
bool isUnreadable(const std::optional<QString> &text, const SessionRecordsRead &read)
{
    return text && !text->isEmpty() && (!read.isArray || read.unreadableCount > 0);
}

} // namespace

SessionLog::SessionLog(PreferenceStore &store, const Clock &clock, DayTimer *dayTimer, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_dayTimer(dayTimer)
    , m_unreadable(store, storeKey)
{
    const std::optional<QString> stored = storedValueText(m_store, storeKey);
    const SessionRecordsRead read = stored ? sessionRecordsFromJson(QStringView(*stored)) : SessionRecordsRead{};
    if (isUnreadable(stored, read) && !read.isArray) {
        qCWarning(lcStats) << "the stored sessions are not a JSON array; none loaded, the stored text is kept aside"
                           << "before the next change";
    } else if (read.unreadableCount > 0) {
        qCWarning(lcStats) << "the stored sessions are not wholly readable;" << read.records.size() << "loaded,"
                           << read.unreadableCount << "skipped; the stored text is kept aside before the next change";
    }
    m_records = read.records;
    // Counting also sets the date and offset that checkDate compares with, so it comes before the
    // timer is armed.
    count();
    armDayTimer();
}

QList<SessionRecord> SessionLog::loadRecords() const
{
    return readStored(m_store).records;
}

// Adds a record to the stored text and drops those past the keeping time. The copy in memory and
// the figures are left alone, and no signal is sent.
void SessionLog::appendRecord(const SessionRecord &record, std::function<void(bool ok)> done)
{
    const qint64 cutOff = m_clock.now().epochMicros() - keptMicros;
    const std::optional<QString> text = storedValueText(m_store, storeKey);
    if (text) {
        // The short way, without parsing and rewriting every record. `done` is moved only on this
        // path, which returns, so it is still whole for the code below.
        if (std::optional<QString> appended = appendToWritten(*text, record, cutOff)) {
            writeAppended(record, text, *appended, std::move(done));
            return;
        }
    }

    SessionRecordsRead read = text ? sessionRecordsFromJson(QStringView(*text)) : SessionRecordsRead{};
    if (isUnreadable(text, read) && !m_unreadable.alreadyKept(*text)) {
        // Keep what could not be read before this write replaces it; then append as usual.
        m_unreadable.keep(*text, m_clock.now().time.toLocalTime(), this,
                          [this, record, done = std::move(done)](bool ok, const QString &error) mutable {
                              if (!ok) {
                                  qCWarning(lcStats) << "keeping the unreadable session log aside" << error;
                                  if (done)
                                      done(false);
                                  return;
                              }
                              // Starts over instead of going on with `read`, because the stored
                              // text may have changed while it was being kept. The alreadyKept
                              // check is what lets the second round pass.
                              appendRecord(record, std::move(done));
                          });
        return;
    }

    read.records.append(record);
    read.records.removeIf([cutOff](const SessionRecord &r) { return r.endTime.epochMicros() < cutOff; });
    writeAppended(record, text, QString::fromUtf8(sessionRecordsToJson(read.records)), std::move(done));
}

void SessionLog::writeAppended(const SessionRecord &record, const std::optional<QString> &before,
                               const QString &appended, std::function<void(bool ok)> done)
{
    // The store may answer after the log is gone. The guarded pointer then skips the taking back,
    // but the caller still gets its answer.
    QPointer self(this);
    m_store.setString(storeKey, appended, [self, record, before, appended, done = std::move(done)](bool ok) {
        if (!ok && self)
            self->takeBackFailedAppend(record, before, appended);
        if (done)
            done(ok);
    });
}

// The store's copy is put back as it was when nothing changed it since; otherwise a later change of the log
// was made on top of the record, which is then removed from what that change left.
void SessionLog::takeBackFailedAppend(const SessionRecord &record, const std::optional<QString> &before,
                                      const QString &appended)
{
    const std::optional<QString> text = storedValueText(m_store, storeKey);
    QString putBack;
    // Nothing else was written in between, so the old text can return exactly, including records
    // that the append dropped for their age. If there was no stored value before, an empty array
    // is written.
    if (text == appended) {
        putBack = before.value_or(QStringLiteral("[]"));
    } else {
        SessionRecordsRead read = text ? sessionRecordsFromJson(QStringView(*text)) : SessionRecordsRead{};
        const qsizetype at = std::find_if(read.records.cbegin(), read.records.cend(),
                                          [&record](const SessionRecord &r) { return sameRecord(r, record); })
            - read.records.cbegin();
        // A later change has already removed the record, so there is nothing to take back and
        // nothing is written.
        if (at == read.records.size())
            return;
        read.records.removeAt(at);
        putBack = QString::fromUtf8(sessionRecordsToJson(read.records));
    }
    qCWarning(lcStats) << "writing a session record failed; it is taken out of the stored log again";
    m_store.setString(storeKey, putBack, [](bool ok) {
        if (!ok)
            qCWarning(lcStats) << "writing the session log back without the record that failed did not reach the"
                               << "disk either; the log in memory is without it";
    });
}

// The common path of removeRecord and insertRecord. `change` gets the records just read from the
// store and returns whether it altered them. It may run later than this call, when an unreadable
// text has to be kept first, so it must own what it captures.
void SessionLog::rewrite(std::function<bool(QList<SessionRecord> &)> change, std::function<void(bool ok)> done)
{
    const std::optional<QString> text = storedValueText(m_store, storeKey);
    SessionRecordsRead read = text ? sessionRecordsFromJson(QStringView(*text)) : SessionRecordsRead{};
    if (isUnreadable(text, read) && !m_unreadable.alreadyKept(*text)) {
        m_unreadable.keep(*text, m_clock.now().time.toLocalTime(), this,
                          [this, change = std::move(change), done = std::move(done)](bool ok, const QString &error) mutable {
                              if (!ok) {
                                  qCWarning(lcStats) << "keeping the unreadable session log aside" << error;
                                  if (done)
                                      done(false);
                                  return;
                              }
                              rewrite(std::move(change), std::move(done));
                          });
        return;
    }
    // Without a change there is no write, no reload and no signal; the caller is told false.
    if (!change(read.records)) {
        if (done)
            done(false);
        return;
    }
    // The write is handed over before reload, which reads the store again; in the other order the
    // copy in memory would show the old records.
    m_store.setString(storeKey, QString::fromUtf8(sessionRecordsToJson(read.records)), std::move(done));
    reload();
    emit recordsChanged();
}

void SessionLog::removeRecord(const SessionRecord &record, std::function<void(bool ok, qsizetype position)> done)
{
    // Shared by the two callbacks, the first of which sets it and the second of which reports it.
    // It stays -1 when no record matches, so the caller then gets false and -1.
    auto position = std::make_shared<qsizetype>(-1);
    rewrite(
        [record, position](QList<SessionRecord> &records) {
            for (qsizetype i = 0; i < records.size(); ++i) {
                if (sameRecord(records[i], record)) {
                    records.removeAt(i);
                    *position = i;
                    return true;
                }
            }
            return false;
        },
        [position, done = std::move(done)](bool ok) {
            if (done)
                done(ok && *position >= 0, *position);
        });
}

void SessionLog::insertRecord(const SessionRecord &record, qsizetype position, std::function<void(bool ok)> done)
{
    rewrite(
        [record, position](QList<SessionRecord> &records) {
            // The log may have become shorter since the position was noted: position 9 in a list
            // of 4 becomes 4, which appends. A negative one becomes 0.
            records.insert(std::clamp<qsizetype>(position, 0, records.size()), record);
            return true;
        },
        std::move(done));
}

QString SessionLog::storedText() const
{
    return storedValueText(m_store, storeKey).value_or(QStringLiteral("[]"));
}

void SessionLog::syncWithTimer(int savedRecordCount)
{
    // Tests for a different count, not a larger one, so a count that starts again from a lower
    // number also causes a reload.
    if (savedRecordCount == m_lastSeenCount)
        return;
    m_lastSeenCount = savedRecordCount;
    reload();
    emit recordsChanged();
}

// Both steps belong together: todaySessions uses one index for m_records and m_counted, so the
// lists must match in length and order.
void SessionLog::reload()
{
    m_records = loadRecords();
    count();
}

// The records' local dates and minutes, in the time zone of now, for the date of now.
void SessionLog::count()
{
    m_counted.clear();
    m_counted.reserve(m_records.size());
    LocalZoneCache zone;
    for (const SessionRecord &record : m_records) {
        // The start alone decides the day. A session from 23:30 to 00:20 gives all its 50 minutes
        // to the day on which it began.
        m_counted.append({zone.toLocal(record.startTime.time).date.toJulianDay(), record.wholeMinutes(),
                          record.isCompletedWork()});
    }
    const QDateTime now = m_clock.now().time.toLocalTime();
    m_figuresDate = now.date();
    m_figuresOffset = now.offsetFromUtc();
}

// Counts the records in memory again without reading the store, since only the date or the offset
// has changed.
void SessionLog::refreshFigures()
{
    count();
    emit recordsChanged();
}

void SessionLog::checkDate()
{
    const QDateTime now = m_clock.now().time.toLocalTime();
    // The offset is compared as well, because a new one can move sessions to another local date
    // while today's date stays the same.
    if (now.date() != m_figuresDate || now.offsetFromUtc() != m_figuresOffset)
        refreshFigures();
}

// Wakes at the next local midnight, or sooner: a timer on the event loop does not run while the machine
// sleeps and knows nothing of changes of the clock or the zone, so it looks at least once a minute.
void SessionLog::armDayTimer()
{
    if (!m_dayTimer)
        return;
    const QDateTime now = m_clock.now().time.toLocalTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A midnight that the zone skips (a change of the clocks at 00:00) is seen by the look a minute on.
    const qint64 untilMidnight = midnight.isValid() ? now.msecsTo(midnight) : dateCheckMs;
    // At 23:59:30 the wait is the 30 seconds left, and at noon it is dateCheckMs. The lower bound
    // of 1 rules out a zero or negative wait. Each wake-up arms the next one, and the check runs
    // first.
    m_dayTimer->startIn(std::clamp<qint64>(untilMidnight, 1, dateCheckMs), [this] {
        checkDate();
        armDayTimer();
    });
}

QDate SessionLog::today() const
{
    // Every figure is for the date of the last count, so that they all move to a new date together.
    return m_figuresDate;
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

// Covers what the log still holds: once appendRecord has dropped a record for its age, its minutes
// leave this sum at the next reload.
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
    // Counts down so that the oldest day comes first and today last. Days without work stay in the
    // list with 0 minutes.
    for (int n = 6; n >= 0; --n)
        days.append({last.addDays(-n), 0});
    for (const Counted &c : m_counted) {
        // Days back from today: a session of two days ago has 2 and goes to index 4. One dated
        // after today gives a negative number and is left out, as is one older than six days.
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
        // The date goes out as ISO text and the weekday as Qt's number, 1 for Monday to 7 for
        // Sunday. Today is recognised by being the last entry, which relies on the order
        // lastSevenDays gives.
        list.append(QVariantMap{{QStringLiteral("date"), days[i].day.toString(Qt::ISODate)},
                                {QStringLiteral("dayOfWeek"), days[i].day.dayOfWeek()},
                                {QStringLiteral("minutes"), days[i].minutes},
                                {QStringLiteral("today"), i == days.size() - 1}});
    }
    return list;
}
