/*
 * Turns session records into figures per local day. computeMap() first tallies completed work by
 * the Julian day number of its local start, then fills the grid of weeks from the tallies and
 * reads the streaks off their keys. daySessionIndexes() picks records by the same rule, so its
 * list for a day agrees with the map's count. Each call builds its own tallies and zone cache and
 * keeps nothing afterwards.
 */
#include "HistoryFigures.h"

#include "LocalZoneCache.h"

#include <QHash>

#include <algorithm>

int history::levelFor(qint64 minutes, int sessions, qint64 goalMinutes)
{
    if (sessions <= 0)
        return 0;
    if (goalMinutes <= 0 || minutes >= goalMinutes)
        return 4;
    // Compared in whole numbers: minutes / goal below 1/4, 1/2.
    if (minutes * 4 < goalMinutes)
        return 1;
    // With a goal of 120 minutes, 29 gives level 1 (116 < 120), 30 gives 2, 60 gives 3 and 120
    // gives 4.
    if (minutes * 2 < goalMinutes)
        return 2;
    return 3;
}

history::Map history::computeMap(const QList<SessionRecord> &records, QDate today, int weekStart, qint64 goalMinutes)
{
    Map map;
    if (!today.isValid())
        return map;
    weekStart = std::clamp(weekStart, 1, 7);

    // Minutes and sessions per local start day (Julian day number).
    struct Tally
    {
        qint64 minutes = 0;
        int sessions = 0;
    };
    QHash<qint64, Tally> tallies;
    LocalZoneCache zone;
    for (const SessionRecord &record : records) {
        if (!record.isCompletedWork())
            continue;
        // The lookup inserts the day, so a key exists exactly for days with completed work; the
        // streaks depend on that.
        Tally &tally = tallies[zone.toLocal(record.startTime.time).date.toJulianDay()];
        tally.minutes += record.wholeMinutes();
        ++tally.sessions;
    }

    const qint64 todayDay = today.toJulianDay();
    // Adding 7 keeps the remainder from going negative: a Monday with weeks starting on Sunday
    // gives (1 - 7 + 7) % 7 = 1.
    const int intoWeek = (today.dayOfWeek() - weekStart + 7) % 7;
    const qint64 firstDay = todayDay - intoWeek - qint64(mapWeeks - 1) * 7;
    // The grid reaches back at most 6 + 84 = 90 days and the log 89, so only the first cell can
    // lack data, and only when today ends its week.
    const qint64 oldestKept = todayDay - (keptDays - 1);
    map.days.reserve(mapWeeks * 7);
    for (qint64 d = firstDay; d < firstDay + mapWeeks * 7; ++d) {
        Day day;
        day.date = QDate::fromJulianDay(d);
        day.today = d == todayDay;
        day.future = d > todayDay;
        day.noData = d < oldestKept;
        if (!day.future && !day.noData) {
            // value() does not insert; operator[] here would add empty days, which the streaks
            // would count as worked.
            const Tally tally = tallies.value(d);
            day.minutes = tally.minutes;
            day.sessions = tally.sessions;
            day.level = levelFor(tally.minutes, tally.sessions, goalMinutes);
        }
        map.days.append(day);
    }

    // Streaks over every day the log holds up to today (a record dated after today, from a clock set back,
    // is no part of a streak).
    QList<qint64> workDays;
    workDays.reserve(tallies.size());
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        if (it.key() <= todayDay)
            workDays.append(it.key());
    }
    std::sort(workDays.begin(), workDays.end());
    int run = 0;
    for (qsizetype i = 0; i < workDays.size(); ++i) {
        // Keys are unique and sorted, so days 3, 4, 5, 8 give runs of 1, 2, 3, 1.
        run = (i > 0 && workDays[i] == workDays[i - 1] + 1) ? run + 1 : 1;
        map.bestStreak = std::max(map.bestStreak, run);
    }
    if (!workDays.isEmpty() && workDays.last() >= todayDay - 1) {
        // The run that ends on the last day with work, which is today or yesterday.
        map.currentStreak = 1;
        for (qsizetype i = workDays.size() - 1; i > 0 && workDays[i - 1] == workDays[i] - 1; --i)
            ++map.currentStreak;
    }
    return map;
}

QList<qsizetype> history::daySessionIndexes(const QList<SessionRecord> &records, QDate day)
{
    QList<qsizetype> indexes;
    const qint64 wanted = day.toJulianDay();
    LocalZoneCache zone;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records[i].isCompletedWork() && zone.toLocal(records[i].startTime.time).date.toJulianDay() == wanted)
            indexes.append(i);
    }
    // Stable, so records with the same start stay in log order.
    std::stable_sort(indexes.begin(), indexes.end(), [&records](qsizetype a, qsizetype b) {
        return records[a].startTime.epochMicros() < records[b].startTime.epochMicros();
    });
    return indexes;
}
