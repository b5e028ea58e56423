/*
 * Exports the session log in two halves. On the object's own thread, exportTo() settles the path
 * and format and copies the log's records and stored text; a pool thread then turns those copies
 * into bytes and writes the file. The watcher's handler brings the error text back and reports the
 * outcome. The watcher pointer doubles as the busy flag, set from the start of an export until its
 * handler runs, so that one export runs at a time.
 */
#include "HistoryExport.h"

#include "SessionLog.h"
#include "StatsLog.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

HistoryExport::HistoryExport(QObject *parent)
    : QObject(parent)
{
}

HistoryExport::~HistoryExport()
{
    if (m_watcher) {
        // Let the write end: a file half written would be left as a temporary, never as the chosen file.
        m_watcher->disconnect(this);
        // The handler captures this object, so it is disconnected before the wait and cannot run
        // during destruction.
        m_watcher->waitForFinished();
    }
}

void HistoryExport::setSessionLog(SessionLog *log)
{
    if (m_log == log)
        return;
    m_log = log;
    emit sessionLogChanged();
}

HistoryExport::Format HistoryExport::formatFor(const QString &path, int filterIndex)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"json")
        return Json;
    if (suffix == u"csv")
        return Csv;
    // Reached for a name with another ending or none: "log.txt" with filter 1 gives JSON, and with
    // any other filter index CSV.
    return filterIndex == 1 ? Json : Csv;
}

QByteArray HistoryExport::exportBytes(const QList<SessionRecord> &records, const QString &storedText, Format format)
{
    if (format == Csv)
        return sessionexport::toCsv(records);
    // The parse only decides whether the stored text can go out unchanged; what is written
    // otherwise comes from `records`.
    const SessionRecordsRead read = sessionRecordsFromJson(QStringView(storedText));
    if (read.isArray && read.unreadableCount == 0)
        return storedText.toUtf8();
    return sessionRecordsToJson(records);
}

QUrl HistoryExport::documentsFolder() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QUrl::fromLocalFile(folder);
}

QUrl HistoryExport::suggestedFile(int filterIndex) const
{
    const QString name = QStringLiteral("focus-sessions-%1.%2")
                             .arg(QDate::currentDate().toString(Qt::ISODate),
                                  filterIndex == 1 ? QStringLiteral("json") : QStringLiteral("csv"));
    return QUrl::fromLocalFile(QDir(documentsFolder().toLocalFile()).filePath(name));
}

void HistoryExport::exportTo(const QUrl &file, int filterIndex)
{
    if (m_watcher) {
        qCWarning(lcStats) << "export asked for while one is running";
        return;
    }
    // The dialog's own implementation gives a typed name as a bare absolute path, without "file:".
    QString path;
    // A relative path or another scheme leaves `path` empty, which ends the export below.
    if (file.isLocalFile())
        path = file.toLocalFile();
    else if (file.scheme().isEmpty() && QDir::isAbsolutePath(file.path()))
        path = QDir::cleanPath(file.path());
    const QString name = path.isEmpty() ? file.toDisplayString() : QFileInfo(path).fileName();
    if (path.isEmpty() || !m_log) {
        qCWarning(lcStats) << "export to a place that is not a local file" << file.toDisplayString();
        emit finished(false, tr("Could not export to %1: not a file on this computer.").arg(name));
        return;
    }
    // Taken before the worker starts, so it never touches the log, which may change or be
    // destroyed meanwhile.
    const QList<SessionRecord> records = m_log->records();
    const QString stored = m_log->storedText();
    const Format format = formatFor(path, filterIndex);

    m_watcher = new QFutureWatcher<QString>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this, name, path] {
        const QString error = m_watcher->result();
        // Deleted later because this runs inside the watcher's own signal. The pointer is cleared
        // before `finished` goes out, so a listener may start the next export at once.
        m_watcher->deleteLater();
        m_watcher = nullptr;
        emit busyChanged();
        if (!error.isEmpty()) {
            qCWarning(lcStats) << "exporting the session log to" << path << error;
            emit finished(false, tr("Could not export to %1: %2").arg(name, error));
            return;
        }
        emit finished(true, tr("Exported to %1").arg(name));
    });
    // The future is set after the handler is connected, so that even a very quick write is
    // reported.
    m_watcher->setFuture(QtConcurrent::run([records, stored, format, path] {
        return sessionexport::writeFile(path, exportBytes(records, stored, format));
    }));
    emit busyChanged();
}
