#pragma once

#include "SessionRecord.h"

#include <QDate>
#include <QList>

// The figures of the history map: the last thirteen weeks of the session log, day by day, and the streaks of
// days with work. Pure functions of the records and the local date, so that they can be worked out on any
// thread. A record counts for the local date it started on, and only completed work counts.
namespace history {

// The weeks the map shows, the current one last.
inline constexpr int mapWeeks = 13;
// The days the log keeps, today included: older days have no data.
inline constexpr int keptDays = 90;
// The shades of a day, 0 (no work) to 4 (the daily goal reached).
inline constexpr int levelCount = 5;

struct Day
{
    QDate date;
    qint64 minutes = 0;   // whole minutes of completed work that started that day
    int sessions = 0;     // completed work records that started that day
    int level = 0;        // 0 .. levelCount - 1
    bool noData = false;  // older than the log keeps
    bool future = false;  // after today, in the current week: not drawn
    bool today = false;
};

struct Map
{
    // mapWeeks * 7 days, week by week (column by column), each week from its first day; the first day is
    // the first day of the week twelve weeks before the current one.
    QList<Day> days;
    int currentStreak = 0; // days with a session up to today (or up to yesterday while today has none yet)
    int bestStreak = 0;    // the longest run of such days in the log
};

// The shade of a day with `sessions` completed work records and `minutes` of work, against a daily goal of
// `goalMinutes`: 0 without a session; otherwise 1 below a quarter of the goal, 2 below half, 3 below the
// goal, 4 from the goal on (a goal of no minutes: 4 for any day with a session).
[[nodiscard]] int levelFor(qint64 minutes, int sessions, qint64 goalMinutes);

// The map for the local date `today`, weeks starting on `weekStart` (1 Monday .. 7 Sunday).
[[nodiscard]] Map computeMap(const QList<SessionRecord> &records, QDate today, int weekStart, qint64 goalMinutes);

// The positions in `records` of the completed work records that started on the local date `day`, ordered by
// their start.
[[nodiscard]] QList<qsizetype> daySessionIndexes(const QList<SessionRecord> &records, QDate day);

} // namespace history
