#pragma once

#include "Clock.h"
#include "SessionRecord.h"
#include "UnreadableValue.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class DayTimer;
class PreferenceStore;

// The minutes of finished work that started on one local calendar day.
struct DayMinutes
{
    QDate day;
    qint64 minutes = 0;
    friend bool operator==(const DayMinutes &, const DayMinutes &) = default;
};

// The log of finished work, kept in the preference store under "sessions" as a JSON array for 90 days.
//
// The store's value is the truth; `records` is the copy last loaded, which the queries read. Only
// `appendRecord` writes the key, and it does not notify: the timer raises its saved-record count once the
// append completed, and `syncWithTimer` with the new count reloads and notifies once.
//
// A stored value that is not wholly readable keeps what can be read: every readable element of an array is
// loaded and the others are skipped; a value that is not a JSON array reads as an empty log. Before an
// append replaces such a value, its text is saved in a file beside the store,
// "sessions-unreadable-<yyyyMMdd-HHmmss-zzz>.json"; when that file cannot be written the append fails and
// the stored value stays as it was.
//
// The store keeps a value in memory even when its write failed; an append whose write failed takes its
// record out again, so that a record the user was told is not kept is neither counted, nor carried to the
// disk by a later write, nor stored a second time by the timer's retry.
//
// All queries are in local time. A completed work record (type work, completed) is the only kind counted;
// a record counts for the local date it started on, with its whole minutes truncated before summing, and
// never less than 0.
//
// The figures follow the date: with a day timer the log wakes at each local midnight (and at least once a
// minute, so that a sleep, a change of the clock or of the time zone is seen soon after) and, when the local
// date or the zone's offset moved, recomputes and notifies. `refreshFigures` does the same on demand (the
// application root calls it on every settings notification and when the program becomes active again).
class SessionLog : public QObject, public SessionRecorder
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    // Whole minutes (as a QML number).
    Q_PROPERTY(double todayMinutes READ todayMinutes NOTIFY recordsChanged)
    // The number of `todaySessions`.
    Q_PROPERTY(int todaySessionCount READ todaySessionCount NOTIFY recordsChanged)
    Q_PROPERTY(double allTimeMinutes READ allTimeMinutes NOTIFY recordsChanged)
    Q_PROPERTY(int allTimeSessionCount READ allTimeSessionCount NOTIFY recordsChanged)
    // `lastSevenDays` for QML: seven objects { date: "yyyy-MM-dd", dayOfWeek: 1 (Monday) .. 7, minutes,
    // today: bool }, oldest first, today last.
    Q_PROPERTY(QVariantList lastSevenDays READ lastSevenDaysList NOTIFY recordsChanged)
    // Every record held, of any kind.
    Q_PROPERTY(int recordCount READ recordCount NOTIFY recordsChanged)

public:
    // Records that ended more than this long before an append are dropped by it: 90 days.
    static constexpr qint64 keptMicros = 7'776'000LL * 1'000'000;

    // The longest the day timer sleeps between two looks at the date.
    static constexpr qint64 dateCheckMs = 60'000;

    // Loads the stored records at once (the store must be open). `store`, `clock` and `dayTimer` outlive the
    // log; without a day timer the figures move to a new date only when something notifies.
    SessionLog(PreferenceStore &store, const Clock &clock, DayTimer *dayTimer = nullptr, QObject *parent = nullptr);

    // The readable records under "sessions", in stored order; none when nothing is stored.
    [[nodiscard]] QList<SessionRecord> loadRecords() const;

    // Reads the stored records afresh, appends `record`, drops every record that ended strictly before now
    // minus 90 days (one ending exactly then stays), and writes the rest back. `done(ok)` runs once the
    // store's write reached the disk, or failed; a write that failed has taken `record` out of the store's copy
    // again by then. Does not change `records` and does not notify.
    void appendRecord(const SessionRecord &record, std::function<void(bool ok)> done) override;

    // Removes the first stored record equal to `record` (same id, times, type and completion) and writes the
    // rest back; then reloads `records` and notifies. `done(ok, position)` gets the position the record had
    // in the stored log (-1 and ok false when no such record is stored), once the write reached the disk or
    // failed. An unreadable stored value is first kept aside, as an append does.
    void removeRecord(const SessionRecord &record, std::function<void(bool ok, qsizetype position)> done);
    // Puts `record` back at `position` of the stored log (at its end when the log is shorter now), writes it,
    // reloads and notifies: the undoing of `removeRecord`. No cut-off applies.
    void insertRecord(const SessionRecord &record, qsizetype position, std::function<void(bool ok)> done);

    // The stored text under "sessions" as it is; "[]" when nothing is stored.
    [[nodiscard]] QString storedText() const;

    // Given the timer's saved-record count each time the timer notifies: when it differs from the count
    // seen last (at first -1), reloads `records` and notifies once; otherwise nothing.
    Q_INVOKABLE void syncWithTimer(int savedRecordCount);

    // Works the figures out again for the present date and time zone and notifies once.
    Q_INVOKABLE void refreshFigures();
    // Refreshes when the local date or the zone's offset moved since the figures were worked out.
    Q_INVOKABLE void checkDate();
    // The local date the figures are for.
    [[nodiscard]] QDate figuresDate() const { return m_figuresDate; }

    [[nodiscard]] const QList<SessionRecord> &records() const { return m_records; }
    [[nodiscard]] int lastSeenCount() const { return m_lastSeenCount; }

    // The completed work records that started today, in log order.
    [[nodiscard]] QList<SessionRecord> todaySessions() const;
    [[nodiscard]] int todaySessionCount() const;
    [[nodiscard]] qint64 todayMinutes() const;
    [[nodiscard]] qint64 allTimeMinutes() const;
    [[nodiscard]] int allTimeSessionCount() const;
    // Exactly seven days, oldest first and today last: the six days before today, then today.
    [[nodiscard]] QList<DayMinutes> lastSevenDays() const;
    [[nodiscard]] QVariantList lastSevenDaysList() const;
    [[nodiscard]] int recordCount() const { return int(m_records.size()); }

    static const QString storeKey; // "sessions"

signals:
    void recordsChanged();

private:
    // What the statistics need of one record, worked out once per load.
    struct Counted
    {
        qint64 startDay = 0; // Julian day of the local start date
        qint64 minutes = 0;  // wholeMinutes
        bool counts = false; // completed work
    };

    void reload();
    void count();
    // Writes `appended`, the stored value `before` with `record` added, under the key; when that write
    // fails, takes `record` out of the store's copy again before `done(false)`.
    void writeAppended(const SessionRecord &record, const std::optional<QString> &before, const QString &appended,
                       std::function<void(bool ok)> done);
    void takeBackFailedAppend(const SessionRecord &record, const std::optional<QString> &before,
                              const QString &appended);
    // Reads the stored records, lets `change` edit them (false: nothing to write) and writes them back, after
    // keeping an unreadable value aside; reloads and notifies once written to the store's copy.
    void rewrite(std::function<bool(QList<SessionRecord> &)> change, std::function<void(bool ok)> done);
    void armDayTimer();
    [[nodiscard]] QDate today() const;

    PreferenceStore &m_store;
    const Clock &m_clock;
    DayTimer *m_dayTimer;
    QList<SessionRecord> m_records;
    QList<Counted> m_counted;
    int m_lastSeenCount = -1;
    // The local date and offset from UTC the figures were worked out for.
    QDate m_figuresDate;
    int m_figuresOffset = 0;
    // Saves an unreadable stored value beside the store, once per distinct text.
    UnreadableValueKeeper m_unreadable;
};
