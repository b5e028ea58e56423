#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class PreferenceStore;

// The stored value of `key` as text, whatever its type: text as it is, a truth value or a number in its
// JSON form (only a hand-edited file holds one). None when the key is absent.
[[nodiscard]] std::optional<QString> storedValueText(const PreferenceStore &store, const QString &key);

// Keeps a stored value that its reader could not understand in a file beside the store, before a write
// replaces it: "<key>-unreadable-<yyyyMMdd-HHmmss-zzz>.json" (or "...-<stamp>-2.json" and so on when that
// name is taken), the value's text as UTF-8, never replacing a file. Each distinct text is kept once.
class UnreadableValueKeeper
{
public:
    using Done = std::function<void(bool ok, const QString &error)>;

    UnreadableValueKeeper(const PreferenceStore &store, QString key);

    // Whether `text` is the text kept last (nothing more needs to be kept for it).
    [[nodiscard]] bool alreadyKept(const QString &text) const { return m_keptText && *m_keptText == text; }
    // Writes the file on a worker thread, its name stamped with `localTime`; `done` runs on `context`'s
    // thread, always after this call returned (and not at all once `context` is gone). When `text` was kept
    // already, `done(true)` at once.
    void keep(const QString &text, const QDateTime &localTime, QObject *context, Done done);

    // Where the last file was written; empty before.
    [[nodiscard]] QString keptPath() const { return m_keptPath; }

private:
    const PreferenceStore &m_store;
    const QString m_key;
    std::optional<QString> m_keptText;
    QString m_keptPath;
};
