/*
 * Builds the translated statistics texts and computes the goal and chart figures from whole
 * minutes. The QML wrappers touch the language dependency before forwarding to the static
 * functions, so that a binding runs again when the language changes. A new text wrapper needs the
 * same call; the figures don't depend on the language.
 */
#include "StatsText.h"

#include "InterfaceLanguage.h"
#include "LocalizedText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

QString StatsText::goalPerDayText(int goalHours)
{
    return tr("%1h / day", "the daily goal in whole hours").arg(goalHours);
}

QString StatsText::hoursLeftText(double hours)
{
    return tr("%1 h left", "hours still missing to the daily goal").arg(LocalizedText::oneDecimal(hours));
}

QString StatsText::goalProgressText(double hours, int goalHours)
{
    return tr("%1 / %2h", "hours done today / the daily goal in hours")
        .arg(LocalizedText::oneDecimal(hours), QString::number(goalHours));
}

QString StatsText::hourAxisLabel(double hours)
{
    // Converting NaN or an infinity to an integer is undefined, so those give 0; 2.9 gives 2.
    return tr("%1h", "whole hours on the chart's axis").arg(std::isfinite(hours) ? qint64(std::trunc(hours)) : 0);
}

QString StatsText::weekdayName(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    return QLocale(langCode(InterfaceLanguage::current())).dayName(dayOfWeek, QLocale::ShortFormat);
}

int stats::chartMaxHours(qint64 largestMinutes)
{
    if (largestMinutes <= 0)
        return 8;
    // Adding 59 rounds the division up: 121 gives 180 / 60 = 3, plus one hour of headroom, 4.
    return int((largestMinutes + 59) / 60 + 1);
}

int stats::chartGridStep(int maxHours)
{
    if (maxHours <= 8)
        return 1;
    // Rounds up as well: a top of 17 gives 24 / 8 = 3, so six intervals cover it.
    return (maxHours + 7) / 8;
}

bool stats::goalReached(qint64 todayMinutes, int goalHours)
{
    // Widened before multiplying, so a large goal can't overflow int.
    return todayMinutes >= qint64(goalHours) * 60;
}

double stats::hoursLeft(qint64 todayMinutes, int goalHours)
{
    // Negative once the goal is passed, hence the floor; 130 minutes of 8 hours leave 350 / 60,
    // about 5.83.
    return std::max(0.0, double(qint64(goalHours) * 60 - todayMinutes) / 60.0);
}

double stats::goalProgress(qint64 todayMinutes, int goalHours)
{
    const qint64 goalMinutes = qint64(goalHours) * 60;
    // Also keeps the division below from a zero divisor.
    if (goalMinutes <= 0)
        return 1.0;
    return std::clamp(double(todayMinutes) / double(goalMinutes), 0.0, 1.0);
}

QString StatsTextQml::hoursText(double hours) const
{
    m_language.touch(this);
    return StatsText::hoursText(hours);
}

QString StatsTextQml::sessionCountText(int sessions) const
{
    m_language.touch(this);
    return StatsText::sessionCountText(sessions);
}

QString StatsTextQml::goalPerDayText(int goalHours) const
{
    m_language.touch(this);
    return StatsText::goalPerDayText(goalHours);
}

QString StatsTextQml::hoursLeftText(double hours) const
{
    m_language.touch(this);
    return StatsText::hoursLeftText(hours);
}

QString StatsTextQml::goalProgressText(double hours, int goalHours) const
{
    m_language.touch(this);
    return StatsText::goalProgressText(hours, goalHours);
}

QString StatsTextQml::hourAxisLabel(double hours) const
{
    m_language.touch(this);
    return StatsText::hourAxisLabel(hours);
}

QString StatsTextQml::weekdayName(int dayOfWeek) const
{
    m_language.touch(this);
    return StatsText::weekdayName(dayOfWeek);
}
