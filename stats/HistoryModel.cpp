/*
 * Holds the history map as variant lists ready for display, words its texts, and deletes or
 * restores single sessions. A change of the log, the week start or the goal leads to recompute(),
 * which works in place for a short log and on a pool thread for a longer one; both ways end in
 * apply(). A generation number raised by each recompute lets only the newest figures through.
 * Sessions are handed out by their position in the log's records, and removeSession() takes that
 * position back. The last removal is kept for one undo.
 */
#include "HistoryModel.h"

#include "InterfaceLanguage.h"
#include "SessionLog.h"
#include "StatsLog.h"
#include "StatsText.h"

#include <QLocale>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

HistoryModel::HistoryModel(QObject *parent)
    : QObject(parent)
{
}

HistoryModel::~HistoryModel()
{
    if (m_watcher) {
        // The worker reads only its own copies; its result is no longer wanted.
        m_watcher->disconnect(this);
        // After the disconnect no handler can reach this object any more, even if the computation
        // ends during the wait.
        m_watcher->waitForFinished();
    }
}

void HistoryModel::setSessionLog(SessionLog *log)
{
    if (m_log == log)
        return;
    // Without this, changes in the previous log would go on triggering recomputation here.
    if (m_logConnection)
        disconnect(m_logConnection);
    m_log = log;
    if (m_log)
        m_logConnection = connect(m_log, &SessionLog::recordsChanged, this, &HistoryModel::recompute);
    // The remembered record came from the previous log; an undo would insert it into the new one.
    if (m_undo) {
        m_undo.reset();
        emit canUndoChanged();
    }
    emit sessionLogChanged();
    recompute();
}

void HistoryModel::setWeekStart(int day)
{
    // Clamped before the comparison, so a request for 9 while the value is 7 changes nothing and
    // emits nothing.
    day = std::clamp(day, 1, 7);
    if (m_weekStart == day)
        return;
    m_weekStart = day;
    emit weekStartChanged();
    recompute();
}

void HistoryModel::setGoalHours(int hours)
{
    if (m_goalHours == hours)
        return;
    m_goalHours = hours;
    emit goalHoursChanged();
    recompute();
}

void HistoryModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

namespace {

QVariantList dayList(const history::Map &map)
{
    QVariantList list;
    list.reserve(map.days.size());
    // Days come week by week, so the position gives the cell: entry 16 is week 2, row 2.
    for (qsizetype i = 0; i < map.days.size(); ++i) {
        const history::Day &day = map.days[i];
        list.append(QVariantMap{{QStringLiteral("date"), day.date.toString(Qt::ISODate)},
                                {QStringLiteral("dayOfWeek"), day.date.dayOfWeek()},
                                {QStringLiteral("week"), int(i / 7)},
                                {QStringLiteral("row"), int(i % 7)},
                                {QStringLiteral("minutes"), day.minutes},
                                {QStringLiteral("sessions"), day.sessions},
                                {QStringLiteral("level"), day.level},
                                {QStringLiteral("noData"), day.noData},
                                {QStringLiteral("future"), day.future},
                                {QStringLiteral("today"), day.today}});
    }
    return list;
}

QVariantList monthLabelList(const history::Map &map)
{
    // A column is labelled with the month whose first day it holds; the first column with its own month
    // when the next label is far enough away for both names to fit.
    QVariantList labels;
    int firstLabelWeek = -1;
    for (qsizetype i = 0; i < map.days.size(); ++i) {
        const QDate date = map.days[i].date;
        // The first column is left out here because the step after the loop decides its label.
        if (date.day() == 1 && i >= 7) {
            labels.append(QVariantMap{{QStringLiteral("week"), int(i / 7)}, {QStringLiteral("month"), date.month()}});
            if (firstLabelWeek < 0)
                firstLabelWeek = int(i / 7);
        }
    }
    // computeMap() gives either no days or whole weeks, so a map that is not empty has an entry 6.
    // The first column gets a label only if the next one stands at week 3 or later.
    if (!map.days.isEmpty() && (firstLabelWeek < 0 || firstLabelWeek >= 3)) {
        const QDate first = map.days.first().date;
        // A first week that holds the 1st of its month's successor is named after that month.
        const QDate shown = map.days[6].date.day() < 7 ? map.days[6].date : first;
        // Prepended so that the labels stay in week order.
        labels.prepend(QVariantMap{{QStringLiteral("week"), 0}, {QStringLiteral("month"), shown.month()}});
    }
    return labels;
}

} // namespace

void HistoryModel::apply(history::Map map)
{
    // The map and both lists are replaced before the one signal, so a listener never sees lists
    // from different maps.
    m_map = std::move(map);
    m_days = dayList(m_map);
    m_monthLabels = monthLabelList(m_map);
    emit figuresChanged();
}

void HistoryModel::recompute()
{
    // Raised even when there is no log or the work is done in place, so that a worker still
    // running from an earlier call finds its result outdated.
    const quint64 generation = ++m_generation;
    if (!m_log) {
        apply({});
        return;
    }
    const QList<SessionRecord> records = m_log->records();
    const QDate today = m_log->figuresDate();
    const int weekStart = m_weekStart;
    // Zero or negative hours become a goal of 0, for which levelFor() gives level 4 to any day
    // with a session; 2 hours become 120 minutes.
    const qint64 goalMinutes = qint64(std::max(0, m_goalHours)) * 60;
    if (records.size() <= asyncRecords) {
        apply(history::computeMap(records, today, weekStart, goalMinutes));
        // An older worker may still be running; its handler will drop the result and clear the
        // busy state.
        setBusy(m_watcher != nullptr);
        return;
    }
    setBusy(true);
    auto *watcher = new QFutureWatcher<history::Map>(this);
    // The superseded watcher loses its handler, and with it the deleteLater() there, so its
    // deletion is connected anew. Busy then follows the new watcher alone.
    if (m_watcher) {
        m_watcher->disconnect(this);
        connect(m_watcher, &QFutureWatcherBase::finished, m_watcher, &QObject::deleteLater);
    }
    m_watcher = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        if (m_watcher == watcher)
            m_watcher = nullptr;
        // Deletion waits for the event loop, so result() below can still be read.
        watcher->deleteLater();
        // The numbers differ when a later call finished in place, or found no log, while this
        // worker was running; its figures would overwrite newer ones.
        if (generation == m_generation)
            apply(watcher->result());
        setBusy(m_watcher != nullptr);
    });
    watcher->setFuture(QtConcurrent::run([records, today, weekStart, goalMinutes] {
        return history::computeMap(records, today, weekStart, goalMinutes);
    }));
}


QString HistoryModel::dateText(const QString &isoDate) const
{
    m_language.touch(this);
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return {};
    // The numbered places let a translation reorder the parts, and arg() with several strings
    // fills them in one pass, so inserted text is not searched for places again.
    return tr("%1 %2 %3", "a day of the history map: short weekday, day of the month, short month")
        .arg(StatsText::weekdayName(date.dayOfWeek()), QString::number(date.day()), monthName(date.month()));
}

QString HistoryModel::dayText(const QString &isoDate, double minutes, int sessions, bool noData) const
{
    m_language.touch(this);
    if (noData)
        return tr("%1 · no data", "a day older than the log keeps").arg(dateText(isoDate));
    // The division is in floating point, so 90 minutes are passed on as 1.5 hours.
    return tr("%1 · %2 · %3", "a day of the history map: date, hours, sessions")
        .arg(dateText(isoDate), LocalizedText::hoursText(minutes / 60), LocalizedText::sessionCountText(sessions));
}

QString HistoryModel::monthName(int month) const
{
    m_language.touch(this);
    if (month < 1 || month > 12)
        return {};
    // The month follows the interface language, not the system's locale.
    return QLocale(langCode(InterfaceLanguage::current())).monthName(month, QLocale::ShortFormat);
}

QString HistoryModel::streakText(int current, int best) const
{
    m_language.touch(this);
    // The count passed to the inner tr() fills %n and selects the plural form; the finished phrase
    // then takes the place of %1.
    return tr("%1 · best %2", "the current streak, then the longest in the log")
        .arg(tr("Streak: %n day(s)", "days in a row with at least one session", current), QString::number(best));
}

QVariantList HistoryModel::daySessions(const QString &isoDate) const
{
    m_language.touch(this);
    QVariantList list;
    const QDate day = QDate::fromString(isoDate, Qt::ISODate);
    if (!m_log || !day.isValid())
        return list;
    const QList<SessionRecord> &records = m_log->records();
    for (const qsizetype index : history::daySessionIndexes(records, day)) {
        const SessionRecord &record = records[index];
        const QDateTime start = record.startTime.time.toLocalTime();
        const QDateTime end = record.endTime.time.toLocalTime();
        const QString startText = start.time().toString(QStringLiteral("HH:mm"));
        const QString endText = end.time().toString(QStringLiteral("HH:mm"));
        // The minutes are capped at the largest int before narrowing, so a huge value cannot wrap
        // to a negative one.
        const int minutes = int(std::min<qint64>(record.wholeMinutes(), std::numeric_limits<int>::max()));
        // "index" is the position in the whole log, not in this list. "nextDay" compares local
        // dates: 23:50 to 00:15 sets it.
        list.append(QVariantMap{
            {QStringLiteral("index"), int(index)},
            {QStringLiteral("start"), startText},
            {QStringLiteral("end"), endText},
            {QStringLiteral("nextDay"), end.date() != start.date()},
            {QStringLiteral("minutes"), minutes},
            {QStringLiteral("text"),
             tr("%1–%2 · %3", "a session's start and end times, then its minutes")
                 .arg(startText, endText, LocalizedText::minutesText(minutes))}});
    }
    return list;
}

void HistoryModel::removeSession(int index)
{
    if (!m_log || index < 0 || index >= m_log->records().size()) {
        qCWarning(lcStats) << "deleting a session that the log no longer holds" << index;
        emit failed(tr("That session is no longer in the log."));
        return;
    }
    // A copy, since the record leaves the log while the callback still needs it for the undo.
    const SessionRecord record = m_log->records().at(index);
    // The callback may outlive this object, so it holds a guarded pointer and checks it first.
    QPointer<HistoryModel> self(this);
    m_log->removeRecord(record, [self, record](bool ok, qsizetype position) {
        if (!self)
            return;
        if (!ok) {
            qCWarning(lcStats) << "deleting a session" << (position < 0 ? "not found" : "not saved");
            emit self->failed(position < 0 ? tr("That session is no longer in the log.")
                                           : tr("The deletion could not be saved."));
            return;
        }
        // Set only once the removal has succeeded. It replaces any earlier one, so only the latest
        // deletion can be undone.
        self->m_undo = Removed{record, position};
        emit self->canUndoChanged();
        emit self->sessionRemoved(tr("Session deleted"));
    });
}

void HistoryModel::undoRemove()
{
    if (!m_log || !m_undo)
        return;
    // Copied out and cleared before the insertion starts, so a second call meanwhile finds nothing
    // and the session cannot be inserted twice.
    const Removed removed = *m_undo;
    m_undo.reset();
    emit canUndoChanged();
    QPointer<HistoryModel> self(this);
    m_log->insertRecord(removed.record, removed.position, [self](bool ok) {
        if (!self)
            return;
        if (!ok) {
            qCWarning(lcStats) << "restoring a deleted session: the store's write failed";
            emit self->failed(tr("The session could not be restored."));
            return;
        }
        emit self->sessionRestored(tr("Session restored"));
    });
}
