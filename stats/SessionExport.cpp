/*
 * Turns session records into CSV text and puts finished bytes on disk. toCsv builds each row from
 * offsetTime and csvField, and writeFile takes any bytes, so formatting and file errors stay
 * apart.
 */
#include "SessionExport.h"

#include <QSaveFile>

QString sessionexport::offsetTime(const LocalTime &time)
{
    const QDateTime local = time.time.toLocalTime();
    const int offset = local.offsetFromUtc();
    // The sign is written separately, so the hours and minutes must come from the absolute value:
    // -5400 seconds gives "-01:30".
    const int absolute = offset < 0 ? -offset : offset;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (offset < 0 ? u'-' : u'+')
           + QStringLiteral("%1:%2").arg(absolute / 3600, 2, 10, QChar(u'0')).arg(absolute / 60 % 60, 2, 10, QChar(u'0'));
}

QString sessionexport::csvField(const QString &text)
{
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray sessionexport::toCsv(const QList<SessionRecord> &records)
{
    QString out;
    out.reserve(64 * (records.size() + 1));
    out.append(QStringLiteral("start,end,minutes,type,completed\r\n"));
    for (const SessionRecord &record : records) {
        out.append(csvField(offsetTime(record.startTime)));
        out.append(u',');
        out.append(csvField(offsetTime(record.endTime)));
        out.append(u',');
        out.append(QString::number(record.wholeMinutes()));
        out.append(u',');
        out.append(csvField(sessionTypeName(record.type)));
        out.append(u',');
        out.append(record.completed ? QStringLiteral("true") : QStringLiteral("false"));
        out.append(QStringLiteral("\r\n"));
    }
    return out.toUtf8();
}

QString sessionexport::writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write counts as a failure too. The reason is copied before cancelWriting, which
    // drops the temporary file and leaves the target as it was.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // The target is replaced only here, so an error at this point must be reported as well.
    if (!file.commit())
        return file.errorString();
    return {};
}
