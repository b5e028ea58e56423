/*
 * Turns a stored value into text, and writes a text its reader could not understand to a new file
 * without blocking the event loop. `keep` works out the folder and time stamp on the calling
 * thread, hands copies to `writeAside` on a pool thread, and receives the outcome as a `Written`
 * through a future watcher. The kept text and path change only in the watcher's handler, after a
 * successful write. That handler uses the keeper itself, so the keeper must live as long as
 * `context` can still receive it.
 */
#include "UnreadableValue.h"

#include "PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A filled `path` is what marks success; the keeper tests nothing else.
struct Written
{
    QString path;  // empty when nothing was written
    QString error; // why, when nothing was
};

// Writes `bytes` to a new file "<folder>/<key>-unreadable-<stamp>[-n].json", never replacing a file.
Written writeAside(const QString &folder, const QString &key, const QString &stamp, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        return {{}, QStringLiteral("cannot create the folder ") + folder};
    // The first name has no suffix, the next ends in "-2", the last in "-20".
    for (int attempt = 1; attempt <= 20; ++attempt) {
        const QString suffix = attempt == 1 ? QString() : QStringLiteral("-%1").arg(attempt);
        QFile file(folder + u'/' + key + QStringLiteral("-unreadable-") + stamp + suffix + QStringLiteral(".json"));
        // NewOnly makes the check for an existing file and the creation one step, so a file made
        // by another process in between is not overwritten.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists())
                continue;
            return {{}, file.fileName() + QStringLiteral(": ") + file.errorString()};
        }
        // `write` may only fill a buffer, so a full disk can show up as late as the flush.
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        // Taken before close() and remove(), which can reset the error text.
        const QString error = file.errorString();
        file.close();
        if (!written) {
            file.remove();
            return {{}, file.fileName() + QStringLiteral(": ") + error};
        }
        return {file.fileName(), {}};
    }
    return {{}, QStringLiteral("every name for the copy is taken in ") + folder};
}

} // namespace

std::optional<QString> storedValueText(const PreferenceStore &store, const QString &key)
{
    // Text or an absent value returns from here; only a type mismatch moves on to the next getter.
    try {
        return store.getString(key);
    } catch (const PreferenceTypeError &) {
    }
    try {
        if (const std::optional<bool> value = store.getBool(key))
            return *value ? QStringLiteral("true") : QStringLiteral("false");
    } catch (const PreferenceTypeError &) {
    }
    try {
        // 17 significant digits bring back the same double when read again: 0.1 becomes
        // 0.10000000000000001.
        if (const std::optional<double> value = store.getDouble(key))
            return QString::number(*value, 'g', 17);
    } catch (const PreferenceTypeError &) {
    }
    return std::nullopt;
}

UnreadableValueKeeper::UnreadableValueKeeper(const PreferenceStore &store, QString key)
    : m_store(store)
    , m_key(std::move(key))
{
}

void UnreadableValueKeeper::keep(const QString &text, const QDateTime &localTime, QObject *context, Done done)
{
    if (alreadyKept(text)) {
        done(true, {});
        return;
    }
    const QString folder = QFileInfo(m_store.filePath()).absolutePath();
    const QString stamp = QLocale::c().toString(localTime, QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // A watcher owned by `context`: when `context` goes first, nothing runs afterwards.
    auto *watcher = new QFutureWatcher<Written>(context);
    // Connected before setFuture, so that even a write that finishes at once is reported.
    QObject::connect(watcher, &QFutureWatcher<Written>::finished, context,
                     [this, watcher, text, done = std::move(done)] {
                         watcher->deleteLater();
                         const Written result = watcher->result();
                         if (result.path.isEmpty()) {
                             done(false, result.error);
                             return;
                         }
                         // Recorded only on success, so a text whose copy failed can be tried
                         // again.
                         m_keptText = text;
                         m_keptPath = result.path;
                         done(true, {});
                     });
    watcher->setFuture(QtConcurrent::run(writeAside, folder, m_key, stamp, text.toUtf8()));
}
