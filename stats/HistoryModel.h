#pragma once

#include "HistoryFigures.h"
#include "LocalizedText.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "SessionLog.h"

// The history map for QML: the last thirteen weeks of the session log with their shades, the month labels
// and the streaks, worked out again whenever the log notifies (which it also does at a change of date), and
// the sessions of one day, which can be deleted and restored through the log.
//
// A log of more than `asyncRecords` records is worked out on a worker thread; the figures shown stay those of
// the last result until the new one arrives (`busy` meanwhile).
class HistoryModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SessionLog *sessionLog READ sessionLog WRITE setSessionLog NOTIFY sessionLogChanged)
    // The first day of a week, 1 (Monday) .. 7 (Sunday).
    Q_PROPERTY(int weekStart READ weekStart WRITE setWeekStart NOTIFY weekStartChanged)
    Q_PROPERTY(int goalHours READ goalHours WRITE setGoalHours NOTIFY goalHoursChanged)
    // mapWeeks * 7 objects, week by week: { date: "yyyy-MM-dd", dayOfWeek, week, row, minutes, sessions, level,
    // noData, future, today }.
    Q_PROPERTY(QVariantList days READ days NOTIFY figuresChanged)
    // { week, month: 1..12 } for each column where a month's name goes.
    Q_PROPERTY(QVariantList monthLabels READ monthLabels NOTIFY figuresChanged)
    Q_PROPERTY(int currentStreak READ currentStreak NOTIFY figuresChanged)
    Q_PROPERTY(int bestStreak READ bestStreak NOTIFY figuresChanged)
    Q_PROPERTY(int weeks READ weeks CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Whether a deletion can be undone.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)

public:
    static constexpr qsizetype asyncRecords = 2000;

    explicit HistoryModel(QObject *parent = nullptr);
    ~HistoryModel() override;

    [[nodiscard]] SessionLog *sessionLog() const { return m_log; }
    void setSessionLog(SessionLog *log);
    [[nodiscard]] int weekStart() const { return m_weekStart; }
    void setWeekStart(int day);
    [[nodiscard]] int goalHours() const { return m_goalHours; }
    void setGoalHours(int hours);

    [[nodiscard]] const history::Map &map() const { return m_map; }
    // Built once for each new set of figures: a script reads the list afresh at every index.
    [[nodiscard]] QVariantList days() const { return m_days; }
    [[nodiscard]] QVariantList monthLabels() const { return m_monthLabels; }
    [[nodiscard]] int currentStreak() const { return m_map.currentStreak; }
    [[nodiscard]] int bestStreak() const { return m_map.bestStreak; }
    [[nodiscard]] int weeks() const { return history::mapWeeks; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool canUndo() const { return m_undo.has_value(); }

    // "Tue 3 Dec" for an ISO date, in the interface language, with ASCII digits.
    Q_INVOKABLE QString dateText(const QString &isoDate) const;
    // A day of the map for tooltips and screen readers: "Tue 3 Dec · 2.5h · 3 sessions", "Tue 3 Dec · no data".
    Q_INVOKABLE QString dayText(const QString &isoDate, double minutes, int sessions, bool noData) const;
    // The short name of a month, 1..12, in the interface language.
    Q_INVOKABLE QString monthName(int month) const;
    // "Streak: 6 days · best 14".
    Q_INVOKABLE QString streakText(int current, int best) const;

    // The completed work sessions that started on an ISO date, ordered by start: { index (in the log),
    // start: "HH:mm", end: "HH:mm", nextDay: bool, minutes, text: "13:30–14:20 · 50 min" }.
    Q_INVOKABLE QVariantList daySessions(const QString &isoDate) const;
    // Deletes the log's record at `index` (as daySessions gives it); `sessionRemoved` or `failed` follows.
    Q_INVOKABLE void removeSession(int index);
    // Puts the record deleted last back where it was.
    Q_INVOKABLE void undoRemove();

    // Works the figures out again now (on the worker for a large log).
    Q_INVOKABLE void recompute();

signals:
    void sessionLogChanged();
    void weekStartChanged();
    void goalHoursChanged();
    void figuresChanged();
    void busyChanged();
    void canUndoChanged();
    void sessionRemoved(const QString &message);
    void sessionRestored(const QString &message);
    void failed(const QString &message);

private:
    void setBusy(bool busy);
    void apply(history::Map map);

    QPointer<SessionLog> m_log;
    QMetaObject::Connection m_logConnection;
    int m_weekStart = 1;
    int m_goalHours = 8;
    history::Map m_map;
    QVariantList m_days;
    QVariantList m_monthLabels;
    bool m_busy = false;
    quint64 m_generation = 0;
    QFutureWatcher<history::Map> *m_watcher = nullptr;
    struct Removed
    {
        SessionRecord record;
        qsizetype position = 0;
    };
    std::optional<Removed> m_undo;
    LanguageDependency m_language;
};
