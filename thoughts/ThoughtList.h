#pragma once

#include "Clock.h"
#include "Thought.h"
#include "UnreadableValue.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class PreferenceStore;

// The thoughts the user jotted, newest first, kept whole in the preference store under "thoughts" as a
// compact JSON array of thought objects.
//
// Every change replaces the list, notifies once (so the screens show it at once) and then writes the whole
// list through the store's background writer, which replaces the file atomically. A write that fails keeps
// the list in memory, logs the failure and says so with `saveFailed`; the next change writes everything
// again.
//
// A stored value that is not wholly readable keeps what can be read: every readable element is loaded and
// the others are skipped; a value that is not a JSON array (or holds an "at" that is not text) reads as no
// thoughts. Before the next change replaces such a value, its text is saved in a file beside the store,
// "thoughts-unreadable-<yyyyMMdd-HHmmss-zzz>.json"; when that file cannot be written the write fails and the
// stored value stays as it was.
class ThoughtList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    // The thoughts for QML, newest first: objects { id, text, at (the stored time text), timeLabel }.
    Q_PROPERTY(QVariantList thoughts READ thoughtItems NOTIFY thoughtsChanged)
    Q_PROPERTY(int count READ count NOTIFY thoughtsChanged)
    // The longest thought kept, in UTF-16 code units (2000).
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    using Done = std::function<void(bool ok)>;
    // Puts plain text on the system clipboard.
    using Copier = std::function<void(const QString &text)>;

    // Loads the stored thoughts at once (the store must be open); nothing is notified. `store` and `clock`
    // outlive the list. Without a copier, `copyText` does nothing and says so.
    ThoughtList(PreferenceStore &store, const Clock &clock, Copier copier = {}, QObject *parent = nullptr);

    // A copy of the list, newest first.
    [[nodiscard]] QList<Thought> thoughts() const { return m_thoughts; }
    [[nodiscard]] int count() const { return int(m_thoughts.size()); }
    [[nodiscard]] QVariantList thoughtItems() const;

    // The readable thoughts under "thoughts", in stored order; none when nothing is stored.
    [[nodiscard]] QList<Thought> loadThoughts() const;

    // Keeps `text` (trimmed, cut to its first 2000 code units) as the newest thought, notifies, then saves;
    // `done(ok)` runs once the write reached the disk or failed. Text that is blank after trimming changes
    // nothing, writes nothing and gives false (`done` is not called).
    bool addThought(const QString &text, Done done);
    // From QML: whether the thought was kept. `thoughtSaved` tells how its write ended.
    Q_INVOKABLE bool addThought(const QString &text);

    // Drops the thought with `id` (keeping the order of the others), notifies, saves. An unknown id changes
    // nothing.
    Q_INVOKABLE void removeThought(const QString &id);
    // Puts `thought` back at `index` (clamped to 0 .. the list's length), notifies, saves; nothing when a
    // thought with its id is in the list. For the undo of a removal.
    void restoreThought(const Thought &thought, int index);
    // From QML, with an object of `thoughts`.
    Q_INVOKABLE void restoreThought(const QVariantMap &thought, int index);
    // Empties the list, notifies, saves.
    Q_INVOKABLE void clearThoughts();

    // Writes the whole list under "thoughts"; `done(ok)` once the write reached the disk or failed.
    void saveThoughts(Done done = {});

    // The label of a thought's time, against the present date.
    [[nodiscard]] QString timeLabel(const Thought &thought) const;
    // `text` cut to at most 2000 code units without splitting a character: the jot field's limit.
    Q_INVOKABLE QString limitText(const QString &text) const { return cutWholeCharacters(text, Thought::maxLength); }
    [[nodiscard]] int maxLength() const { return int(Thought::maxLength); }
    // Puts `text` on the clipboard; false when there is no clipboard to put it on.
    Q_INVOKABLE bool copyText(const QString &text);

    // What the window says when a write failed.
    [[nodiscard]] static QString saveFailedText();

    // Where an unreadable stored value was saved aside; empty before.
    [[nodiscard]] QString keptAsidePath() const { return m_unreadable.keptPath(); }

    static const QString storeKey; // "thoughts"

signals:
    void thoughtsChanged();
    // The write that carried the thought `id` added by `addThought` ended (ok false: it is kept in memory
    // only).
    void thoughtSaved(const QString &id, bool ok);
    // A write failed; `what` says why (technical, English).
    void saveFailed(const QString &what);

private:
    // Keeps `text` as the newest thought and notifies; its id, or empty for blank text.
    QString add(const QString &text);
    void replace(QList<Thought> thoughts);
    void write(const Done &done);

    PreferenceStore &m_store;
    const Clock &m_clock;
    Copier m_copier;
    QList<Thought> m_thoughts;
    // The stored text when it was not wholly readable, until it has been saved aside.
    std::optional<QString> m_unreadableText;
    bool m_keepingAside = false;
    QList<Done> m_waitingForAside;
    UnreadableValueKeeper m_unreadable;
};
