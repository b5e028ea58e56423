#pragma once

#include "LocalizedText.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The figures and texts of the statistics, in the interface language of the installed catalogue. Real
// numbers are written with exactly one decimal, rounded half up from the exact binary value (15 minutes,
// 0.25 h, give "0.3"), with ASCII digits and "." in every language.
class StatsText
{
    Q_DECLARE_TR_FUNCTIONS(StatsText)

public:
    // "2.5h", "2.5 h", "2.5 س".
    [[nodiscard]] static QString hoursText(double hours) { return LocalizedText::hoursText(hours); }
    // "1 session" / "3 sessions"; French "1 session" / "3 sessions"; Arabic by its counted-noun rule.
    [[nodiscard]] static QString sessionCountText(int sessions) { return LocalizedText::sessionCountText(sessions); }
    // "8h / day", "8 h / jour", "8 س / يوم".
    [[nodiscard]] static QString goalPerDayText(int goalHours);
    // "7.2 h left", "7.2 h restantes", "7.2 س متبقية".
    [[nodiscard]] static QString hoursLeftText(double hours);
    // "0.8 / 8h", "0.8 / 8 h", "0.8 / 8 س".
    [[nodiscard]] static QString goalProgressText(double hours, int goalHours);
    // A label of the chart's hour axis, the value truncated to whole hours: "2h", "2 h", "2 س".
    [[nodiscard]] static QString hourAxisLabel(double hours);
    // The short weekday name in the locale of the interface language, ISO day 1 = Monday .. 7 = Sunday:
    // "Mon", "lun.", "الاثنين". Empty for any other day number.
    [[nodiscard]] static QString weekdayName(int dayOfWeek);
};

// The goal and chart figures, from whole minutes.
namespace stats {

// The top of the chart's hour axis for the largest of the seven day totals: 8 when it is 0 (or less),
// otherwise ceil(largest / 60) + 1, so 120 minutes give 3 and 125 minutes give 4.
[[nodiscard]] int chartMaxHours(qint64 largestMinutes);
// The hour step between the chart's grid lines for an axis top: 1 up to 8 hours, then larger whole steps
// that keep at most eight intervals.
[[nodiscard]] int chartGridStep(int maxHours);
// Whether today's whole minutes reach the goal of `goalHours` hours.
[[nodiscard]] bool goalReached(qint64 todayMinutes, int goalHours);
// Hours still missing to the goal, never below 0.
[[nodiscard]] double hoursLeft(qint64 todayMinutes, int goalHours);
// Today's share of the goal, 0..1 (1 once reached; 1 for a goal of no hours).
[[nodiscard]] double goalProgress(qint64 todayMinutes, int goalHours);

} // namespace stats

// The same for QML. A binding that calls one of the text functions runs again when the language changes.
class StatsTextQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StatsText)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString hoursText(double hours) const;
    Q_INVOKABLE QString sessionCountText(int sessions) const;
    Q_INVOKABLE QString goalPerDayText(int goalHours) const;
    Q_INVOKABLE QString hoursLeftText(double hours) const;
    Q_INVOKABLE QString goalProgressText(double hours, int goalHours) const;
    Q_INVOKABLE QString hourAxisLabel(double hours) const;
    Q_INVOKABLE QString weekdayName(int dayOfWeek) const;

    // Minutes come from QML as numbers; they are whole minutes.
    Q_INVOKABLE int chartMaxHours(double largestMinutes) const { return stats::chartMaxHours(qint64(largestMinutes)); }
    Q_INVOKABLE int chartGridStep(int maxHours) const { return stats::chartGridStep(maxHours); }
    Q_INVOKABLE bool goalReached(double todayMinutes, int goalHours) const
    {
        return stats::goalReached(qint64(todayMinutes), goalHours);
    }
    Q_INVOKABLE double hoursLeft(double todayMinutes, int goalHours) const
    {
        return stats::hoursLeft(qint64(todayMinutes), goalHours);
    }
    Q_INVOKABLE double goalProgress(double todayMinutes, int goalHours) const
    {
        return stats::goalProgress(qint64(todayMinutes), goalHours);
    }

private:
    LanguageDependency m_language;
};
