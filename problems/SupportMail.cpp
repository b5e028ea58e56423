#include "SupportMail.h"

#include "CrashLog.h"

#include <QStringList>

namespace {

const QString trimmedMarker = QStringLiteral("(older entries trimmed)\n\n");

QByteArray encodeLink(const QString &subject, const QString &body)
{
    return QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(supportEmailAddress(), "@")
           + QByteArrayLiteral("?subject=") + QUrl::toPercentEncoding(subject)
           + QByteArrayLiteral("&body=") + QUrl::toPercentEncoding(body);
}

// The log's entries, oldest first, each from its separator; text before the first separator (a report's
// "(older entries trimmed)" line) is left out.
QStringList entriesOf(const QString &log)
{
    const QString separator = CrashLog::entrySeparator();
    QStringList entries;
    qsizetype at = log.indexOf(separator);
    while (at >= 0) {
        const qsizetype next = log.indexOf(separator, at + separator.size());
        entries.append(log.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }
    return entries;
}

} // namespace

QString supportEmailAddress()
{
    return QStringLiteral(ORLISK_SUPPORT_EMAIL);
}

QString subjectTag(const QString &systemName)
{
    return QStringLiteral("[Focus \u00B7 ") + systemName + u']';
}

QString supportMailBody(const SupportMailFacts &facts, const std::optional<QString> &logText)
{
    QString body;
    if (logText && !logText->isEmpty())
        body += QStringLiteral("\n\n") + *logText;
    body += QStringLiteral("\n\n---\nOrlisk Focus ") + facts.version + QStringLiteral(" \u00B7 ") + facts.systemName
            + u'\n' + facts.osVersion
            + QStringLiteral("\n(Please keep these lines \u2014 they tell us which build to look at.)");
    return body;
}

SupportMail composeSupportMail(const SupportMailFacts &facts, const QString &subjectLabel,
                               const std::optional<QString> &logText, qsizetype maxLength)
{
    const QString subject = subjectTag(facts.systemName) + u' ' + subjectLabel;
    QByteArray encoded = encodeLink(subject, supportMailBody(facts, logText));
    if (encoded.size() <= maxLength || !logText || logText->isEmpty())
        return {QUrl::fromEncoded(encoded, QUrl::StrictMode), false};

    // The newest whole entries that fit. Each step adds one older entry; the encoded length only grows,
    // so the first that does not fit ends the search.
    const QStringList entries = entriesOf(*logText);
    QByteArray fitting = encodeLink(subject, supportMailBody(facts, std::nullopt));
    QString kept;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        const QString candidate = entries.at(i) + kept;
        const QByteArray link = encodeLink(subject, supportMailBody(facts, trimmedMarker + candidate));
        if (link.size() > maxLength)
            break;
        kept = candidate;
        fitting = link;
    }
    return {QUrl::fromEncoded(fitting, QUrl::StrictMode), true};
}
