#include "SupportMail.h"

#include "CrashLog.h"

#include <QStringList>

namespace {

const QString trimmedMarker = QStringLiteral("(older entries trimmed)\n\n");
// Ends an entry of which only the first lines fitted.
const QString cutMarker = QStringLiteral("(rest of the entry cut)\n");

// A header field's value as a mail link carries it: the delimiters that RFC 6068 allows there as they are
// ("(", ")", ":" and the like are common in a crash entry), everything else percent-encoded. "+" stays encoded:
// some mail programs read it as a blank.
QByteArray encodeValue(const QString &text)
{
    return QUrl::toPercentEncoding(text, "!$'()*,;:@");
}

QByteArray encodeLink(const QString &subject, const QString &body)
{
    return QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(supportEmailAddress(), "@")
           + QByteArrayLiteral("?subject=") + encodeValue(subject) + QByteArrayLiteral("&body=") + encodeValue(body);
}

QString footer(const SupportMailFacts &facts)
{
    return QStringLiteral("\n\n---\nOrlisk Focus ") + facts.version + QStringLiteral(" \u00B7 ") + facts.systemName
           + u'\n' + facts.osVersion
           + QStringLiteral("\n(Please keep these lines \u2014 they tell us which build to look at.)");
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

// The first lines of `entry` whose encoded form takes at most `room` characters, followed by the cut line;
// empty when they would not reach the error line (without it the mail says nothing useful).
QString entryHead(const QString &entry, qsizetype room)
{
    room -= encodeValue(cutMarker).size();
    const QString errorLabel = CrashLog::label(QStringLiteral("error"));
    QString head;
    bool named = false;
    for (qsizetype at = 0; at < entry.size();) {
        const qsizetype end = entry.indexOf(u'\n', at);
        const QString line = entry.mid(at, end < 0 ? -1 : end + 1 - at);
        room -= encodeValue(line).size();
        if (room < 0)
            break;
        head += line;
        named = named || line.startsWith(errorLabel);
        at += line.size();
    }
    return named ? head + cutMarker : QString();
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
    return body + footer(facts);
}

SupportMail composeSupportMail(const SupportMailFacts &facts, const QString &subjectLabel,
                               const std::optional<QString> &logText, qsizetype maxLength)
{
    const QString subject = subjectTag(facts.systemName) + u' ' + subjectLabel;
    const QByteArray whole = encodeLink(subject, supportMailBody(facts, logText));
    if (whole.size() <= maxLength || !logText || logText->isEmpty())
        return {QUrl::fromEncoded(whole, QUrl::StrictMode), false};

    // Percent-encoding works character by character, so the parts of the log can be measured one by one
    // against the room that the rest of the link leaves.
    const qsizetype room = maxLength - encodeLink(subject, QStringLiteral("\n\n") + footer(facts)).size();
    const qsizetype markerSize = encodeValue(trimmedMarker).size();
    const QStringList entries = entriesOf(*logText);

    // The newest whole entries that fit, after the trimmed line (the log as a whole did not fit, so older
    // text is always left out here).
    qsizetype used = markerSize;
    qsizetype first = entries.size();
    while (first > 0) {
        const qsizetype size = encodeValue(entries.at(first - 1)).size();
        if (used + size > room)
            break;
        used += size;
        --first;
    }
    QString kept;
    if (first < entries.size()) {
        kept = trimmedMarker + entries.mid(first).join(QString());
    } else if (!entries.isEmpty()) {
        // Not even the newest entry fits whole: its first lines, so that the mail still names the problem and
        // where it began. The trimmed line only when older text is left out too.
        const bool older = entries.size() > 1 || !logText->startsWith(entries.first());
        const QString head = entryHead(entries.last(), room - (older ? markerSize : 0));
        if (!head.isEmpty())
            kept = (older ? trimmedMarker : QString()) + head;
    }
    const QByteArray link = encodeLink(subject, supportMailBody(facts, kept));
    return {QUrl::fromEncoded(link, QUrl::StrictMode), true};
}
