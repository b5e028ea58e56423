#pragma once

#include "SessionExport.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "SessionLog.h"

// Writes the session log to a file the user chose: CSV for spreadsheets, or the stored JSON array as it is.
// The text is made and written on a worker thread from a copy of the log; the file is replaced atomically,
// and `finished` says how it went in a sentence for the window.
class HistoryExport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SessionLog *sessionLog READ sessionLog WRITE setSessionLog NOTIFY sessionLogChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum Format { Csv = 0, Json = 1 };
    Q_ENUM(Format)

    explicit HistoryExport(QObject *parent = nullptr);
    ~HistoryExport() override;

    [[nodiscard]] SessionLog *sessionLog() const { return m_log; }
    void setSessionLog(SessionLog *log);
    [[nodiscard]] bool busy() const { return m_watcher != nullptr; }

    // The format for a chosen file: by its name's ending (".csv", ".json"), else the dialog's chosen filter.
    [[nodiscard]] static Format formatFor(const QString &path, int filterIndex);
    // The bytes of an export of the log's records in `format`; JSON is the stored array as it is, or the
    // readable records written again when the stored value is not wholly readable.
    [[nodiscard]] static QByteArray exportBytes(const QList<SessionRecord> &records, const QString &storedText,
                                                Format format);

    // Where the save dialog opens: the user's documents folder (the home folder when there is none).
    Q_INVOKABLE QUrl documentsFolder() const;
    // The name the save dialog suggests there: "focus-sessions-2026-03-02.csv" (or ".json" for filter 1).
    Q_INVOKABLE QUrl suggestedFile(int filterIndex) const;

    // Writes the log to the local file `file` in the format its name or `filterIndex` (0 CSV, 1 JSON) gives.
    // Refused while an export runs.
    Q_INVOKABLE void exportTo(const QUrl &file, int filterIndex);

signals:
    void sessionLogChanged();
    void busyChanged();
    void finished(bool ok, const QString &message);

private:
    QPointer<SessionLog> m_log;
    QFutureWatcher<QString> *m_watcher = nullptr;
};
