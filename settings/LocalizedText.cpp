#include "LocalizedText.h"

#include <cmath>
#include <cstdio>

namespace {

AppLang langFromIndex(int index)
{
    return index == 1 ? AppLang::ar : index == 2 ? AppLang::fr : AppLang::en;
}

} // namespace

QString LocalizedText::pick(const QString &arabic, const QString &english, const QString &french) const
{
    switch (m_lang) {
    case AppLang::ar:
        return arabic;
    case AppLang::fr:
        return french.isEmpty() ? english : french;
    case AppLang::en:
        break;
    }
    return english;
}

QString LocalizedText::arabicCount(int n, const QString &one, const QString &two, const QString &plural,
                                   const QString &singular)
{
    if (n == 1)
        return one;
    if (n == 2)
        return two;
    const int r = ((n % 100) + 100) % 100;
    const QString number = QString::number(n);
    if (r >= 3 && r <= 10)
        return number + u' ' + plural;
    return number + u' ' + singular;
}

QString LocalizedText::minutesText(int minutes) const
{
    if (m_lang == AppLang::ar)
        return arabicCount(minutes, QStringLiteral("دقيقة واحدة"), QStringLiteral("دقيقتان"), QStringLiteral("دقائق"),
                           QStringLiteral("دقيقة"));
    return QString::number(minutes) + QStringLiteral(" min");
}

QString LocalizedText::sessionCountText(int sessions) const
{
    if (m_lang == AppLang::ar)
        return arabicCount(sessions, QStringLiteral("جلسة واحدة"), QStringLiteral("جلستان"), QStringLiteral("جلسات"),
                           QStringLiteral("جلسة"));
    return QString::number(sessions) + (sessions == 1 ? QStringLiteral(" session") : QStringLiteral(" sessions"));
}

QString LocalizedText::problemCountText(int problems) const
{
    if (m_lang == AppLang::ar)
        return arabicCount(problems, QStringLiteral("مشكلة واحدة متسجّلة"), QStringLiteral("مشكلتان متسجّلتان"),
                           QStringLiteral("مشاكل متسجّلة"), QStringLiteral("مشكلة متسجّلة"));
    const QString number = QString::number(problems);
    if (m_lang == AppLang::fr)
        return problems == 1 ? QStringLiteral("1 incident enregistré") : number + QStringLiteral(" incidents enregistrés");
    return problems == 1 ? QStringLiteral("1 problem recorded") : number + QStringLiteral(" problems recorded");
}

QString LocalizedText::hoursText(double hours) const
{
    const QString number = oneDecimal(hours);
    return pick(number + QStringLiteral(" س"), number + u'h', number + QStringLiteral(" h"));
}

QString LocalizedText::oneDecimal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    // glibc and the Windows CRT print the exact decimal expansion of a double; 80 places hold it whole for
    // every magnitude these texts meet, so the digit after the first decimal decides the rounding exactly.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.80f", std::fabs(value));
    QByteArray digits(buffer);
    const int point = digits.indexOf('.');
    QByteArray whole = digits.left(point);
    int tenth = digits.at(point + 1) - '0';
    const bool up = digits.at(point + 2) >= '5';
    if (up && ++tenth == 10) {
        tenth = 0;
        int i = whole.size() - 1;
        while (i >= 0 && whole[i] == '9')
            whole[i--] = '0';
        if (i < 0)
            whole.prepend('1');
        else
            whole[i] = char(whole[i] + 1);
    }
    const bool negative = value < 0 && (whole != "0" || tenth != 0);
    return (negative ? QStringLiteral("-") : QString()) + QString::fromLatin1(whole) + u'.' + QChar(u'0' + tenth);
}

QString LocalizedTextQml::pick(int lang, const QString &arabic, const QString &english, const QString &french) const
{
    return LocalizedText(langFromIndex(lang)).pick(arabic, english, french);
}

QString LocalizedTextQml::minutesText(int lang, int minutes) const
{
    return LocalizedText(langFromIndex(lang)).minutesText(minutes);
}

QString LocalizedTextQml::sessionCountText(int lang, int sessions) const
{
    return LocalizedText(langFromIndex(lang)).sessionCountText(sessions);
}

QString LocalizedTextQml::problemCountText(int lang, int problems) const
{
    return LocalizedText(langFromIndex(lang)).problemCountText(problems);
}

QString LocalizedTextQml::hoursText(int lang, double hours) const
{
    return LocalizedText(langFromIndex(lang)).hoursText(hours);
}

QString LocalizedTextQml::productName(int lang) const
{
    return LocalizedText(langFromIndex(lang)).pick(QStringLiteral("أورليسك فوكس"), QStringLiteral("Orlisk Focus"));
}
