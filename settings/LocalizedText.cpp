#include "LocalizedText.h"

#include <QJSEngine>

#include <cmath>
#include <cstdio>

QString LocalizedText::productName()
{
    return tr("Orlisk Focus", "the product name");
}

QString LocalizedText::minutesText(int minutes)
{
    // Qt writes no number for a negative count, and keeps "%n". A negative value comes only from a stored
    // setting edited by hand, which is shown as it is: in the words for 0, with the value in place of the 0.
    if (minutes < 0) {
        QString text = tr("%n min", "a number of minutes", 0);
        const qsizetype zero = text.indexOf(u'0');
        return zero < 0 ? QString::number(minutes) + u' ' + text : text.replace(zero, 1, QString::number(minutes));
    }
    return tr("%n min", "a number of minutes", minutes);
}

QString LocalizedText::sessionCountText(int sessions)
{
    // French counts 0 with the singular, as Qt's French plural forms do; this count writes "0 sessions".
    if (sessions == 0)
        return tr("0 sessions", "no work sessions");
    return tr("%n session(s)", "a number of work sessions", sessions);
}

QString LocalizedText::hoursText(double hours)
{
    return tr("%1h", "hours with one decimal").arg(oneDecimal(hours));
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

void LanguageDependency::touch(const QObject *self) const
{
    QJSEngine *engine = qjsEngine(self);
    if (!engine)
        return;
    // Reading the language from script code is what registers the dependency with the binding being
    // evaluated; a read from C++ would not.
    if (!m_reader.isCallable())
        m_reader = engine->evaluate(QStringLiteral("(function() { return Qt.uiLanguage })"));
    m_reader.call();
}

QString LocalizedTextQml::productName() const
{
    m_language.touch(this);
    return LocalizedText::productName();
}

QString LocalizedTextQml::minutesText(int minutes) const
{
    m_language.touch(this);
    return LocalizedText::minutesText(minutes);
}

QString LocalizedTextQml::sessionCountText(int sessions) const
{
    m_language.touch(this);
    return LocalizedText::sessionCountText(sessions);
}

QString LocalizedTextQml::hoursText(double hours) const
{
    m_language.touch(this);
    return LocalizedText::hoursText(hours);
}
