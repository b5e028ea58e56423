#include "StatsText.h"

#include "LocalizedText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

AppLang langFromIndex(int index)
{
    return index == 1 ? AppLang::ar : index == 2 ? AppLang::fr : AppLang::en;
}

} // namespace

QString StatsText::hoursText(double hours) const
{
    return LocalizedText(m_lang).hoursText(hours);
}

QString StatsText::sessionCountText(int sessions) const
{
    return LocalizedText(m_lang).sessionCountText(sessions);
}

QString StatsText::goalPerDayText(int goalHours) const
{
    const QString g = QString::number(goalHours);
    return LocalizedText(m_lang).pick(g + QStringLiteral(" س / يوم"), g + QStringLiteral("h / day"),
                                      g + QStringLiteral(" h / jour"));
}

QString StatsText::hoursLeftText(double hours) const
{
    const QString x = LocalizedText::oneDecimal(hours);
    return LocalizedText(m_lang).pick(x + QStringLiteral(" س متبقية"), x + QStringLiteral(" h left"),
                                      x + QStringLiteral(" h restantes"));
}

QString StatsText::goalProgressText(double hours, int goalHours) const
{
    const QString head = LocalizedText::oneDecimal(hours) + QStringLiteral(" / ") + QString::number(goalHours);
    return LocalizedText(m_lang).pick(head + QStringLiteral(" س"), head + u'h', head + QStringLiteral(" h"));
}

QString StatsText::hourAxisLabel(double hours) const
{
    const QString n = QString::number(std::isfinite(hours) ? qint64(std::trunc(hours)) : 0);
    return LocalizedText(m_lang).pick(n + QStringLiteral(" س"), n + u'h', n + QStringLiteral(" h"));
}

QString StatsText::weekdayName(int dayOfWeek) const
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    return QLocale(langCode(m_lang)).dayName(dayOfWeek, QLocale::ShortFormat);
}

int stats::chartMaxHours(qint64 largestMinutes)
{
    if (largestMinutes <= 0)
        return 8;
    return int((largestMinutes + 59) / 60 + 1);
}

int stats::chartGridStep(int maxHours)
{
    if (maxHours <= 8)
        return 1;
    return (maxHours + 7) / 8;
}

bool stats::goalReached(qint64 todayMinutes, int goalHours)
{
    return todayMinutes >= qint64(goalHours) * 60;
}

double stats::hoursLeft(qint64 todayMinutes, int goalHours)
{
    return std::max(0.0, double(qint64(goalHours) * 60 - todayMinutes) / 60.0);
}

double stats::goalProgress(qint64 todayMinutes, int goalHours)
{
    const qint64 goalMinutes = qint64(goalHours) * 60;
    if (goalMinutes <= 0)
        return 1.0;
    return std::clamp(double(todayMinutes) / double(goalMinutes), 0.0, 1.0);
}

QString StatsTextQml::hoursText(int lang, double hours) const
{
    return StatsText(langFromIndex(lang)).hoursText(hours);
}

QString StatsTextQml::sessionCountText(int lang, int sessions) const
{
    return StatsText(langFromIndex(lang)).sessionCountText(sessions);
}

QString StatsTextQml::goalPerDayText(int lang, int goalHours) const
{
    return StatsText(langFromIndex(lang)).goalPerDayText(goalHours);
}

QString StatsTextQml::hoursLeftText(int lang, double hours) const
{
    return StatsText(langFromIndex(lang)).hoursLeftText(hours);
}

QString StatsTextQml::goalProgressText(int lang, double hours, int goalHours) const
{
    return StatsText(langFromIndex(lang)).goalProgressText(hours, goalHours);
}

QString StatsTextQml::hourAxisLabel(int lang, double hours) const
{
    return StatsText(langFromIndex(lang)).hourAxisLabel(hours);
}

QString StatsTextQml::weekdayName(int lang, int dayOfWeek) const
{
    return StatsText(langFromIndex(lang)).weekdayName(dayOfWeek);
}
