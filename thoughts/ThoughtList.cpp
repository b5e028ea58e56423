/*
 * Holds the thoughts in memory and writes the whole list to the store after a change. A change
 * builds a new list, passes it to replace, which notifies, and then calls saveThoughts. That
 * writes directly unless the text loaded at the start was not wholly readable; then the write
 * waits until m_unreadable has put that text aside. Outcomes come back through callbacks, and a
 * failed write does not roll m_thoughts back.
 */
#include "ThoughtList.h"

#include "PreferenceStore.h"
#include "SessionRecord.h"
#include "ThoughtsLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <utility>

const QString ThoughtList::storeKey = QStringLiteral("thoughts");

namespace {

// One counter for the whole run: two thoughts jotted in the same microsecond still get different ids.
std::atomic<quint64> thoughtSequence{0};

} // namespace

ThoughtList::ThoughtList(PreferenceStore &store, const Clock &clock, Copier copier, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
    , m_copier(std::move(copier))
    , m_unreadable(store, storeKey)
{
    const std::optional<QString> stored = storedValueText(m_store, storeKey);
    // An empty text holds no thoughts; there is nothing in it to keep.
    if (!stored || stored->isEmpty())
        return;
    ThoughtsRead read = thoughtsFromJson(QStringView(*stored));
    m_thoughts = std::move(read.thoughts);
    // The text is held even when some thoughts were loaded, since the next write would lose the
    // elements that were skipped.
    if (read.unreadable) {
        m_unreadableText = *stored;
        qCWarning(lcThoughts) << "the stored thoughts are not wholly readable;" << m_thoughts.size()
                              << "loaded, the stored text is kept aside before the next change";
    }
}

// Reads the store afresh and leaves m_thoughts and m_unreadableText alone, so the result can
// differ from the list in memory after a failed write.
QList<Thought> ThoughtList::loadThoughts() const
{
    const std::optional<QString> stored = storedValueText(m_store, storeKey);
    if (!stored)
        return {};
    return thoughtsFromJson(QStringView(*stored)).thoughts;
}

QVariantList ThoughtList::thoughtItems() const
{
    QVariantList items;
    items.reserve(m_thoughts.size());
    // One reading of the clock serves all the labels, so midnight passing during the loop cannot
    // mix two dates.
    const LocalTime now = m_clock.now();
    for (const Thought &thought : m_thoughts) {
        items.append(QVariantMap{{QStringLiteral("id"), thought.id},
                                 {QStringLiteral("text"), thought.text},
                                 {QStringLiteral("at"), formatLocalTime(thought.at)},
                                 {QStringLiteral("timeLabel"), thoughtTimeLabel(thought.at, now)}});
    }
    return items;
}

QString ThoughtList::add(const QString &text)
{
    const QString kept = thoughtTextOf(text);
    if (kept.isEmpty())
        return {};
    const LocalTime now = m_clock.now();
    // The counter starts at 0 in each run, so the microseconds are what tells the ids of different
    // runs apart.
    QString id = QString::number(now.epochMicros()) + u'-' + QString::number(thoughtSequence++);
    QList<Thought> next;
    next.reserve(m_thoughts.size() + 1);
    next.append(Thought{id, kept, now});
    next.append(m_thoughts);
    replace(std::move(next));
    return id;
}

bool ThoughtList::addThought(const QString &text, Done done)
{
    if (add(text).isEmpty())
        return false;
    saveThoughts(std::move(done));
    return true;
}

bool ThoughtList::addThought(const QString &text)
{
    const QString id = add(text);
    if (id.isEmpty())
        return false;
    // The id is captured by value, so the signal can name the thought even if it has left the list
    // by the time the write ends.
    saveThoughts([this, id](bool ok) { emit thoughtSaved(id, ok); });
    return true;
}

void ThoughtList::removeThought(const QString &id)
{
    QList<Thought> next = m_thoughts;
    // The removal works on a copy, so an unknown id leaves m_thoughts untouched and causes neither
    // a signal nor a write.
    if (next.removeIf([&id](const Thought &t) { return t.id == id; }) == 0)
        return;
    replace(std::move(next));
    saveThoughts();
}

void ThoughtList::restoreThought(const Thought &thought, int index)
{
    if (thought.id.isEmpty() || thoughtTextOf(thought.text).isEmpty())
        return;
    if (std::any_of(m_thoughts.cbegin(), m_thoughts.cend(), [&thought](const Thought &t) { return t.id == thought.id; }))
        return;
    QList<Thought> next = m_thoughts;
    // The upper bound is the size itself because inserting there appends: with three thoughts,
    // index 9 becomes 3 and index -1 becomes 0.
    next.insert(std::clamp<qsizetype>(index, 0, next.size()), thought);
    replace(std::move(next));
    saveThoughts();
}

void ThoughtList::restoreThought(const QVariantMap &thought, int index)
{
    // The time arrives as text, in the form thoughtItems gives it. The object's timeLabel is
    // ignored, as labels are worked out anew when asked for.
    const std::optional<LocalTime> at = parseLocalTime(thought.value(QStringLiteral("at")).toString());
    if (!at) {
        qCWarning(lcThoughts) << "restoring a thought: its time does not read" << thought.value(QStringLiteral("at"));
        return;
    }
    restoreThought(Thought{thought.value(QStringLiteral("id")).toString(),
                           thought.value(QStringLiteral("text")).toString(), *at},
                   index);
}

void ThoughtList::clearThoughts()
{
    // An already empty list is notified and written too; it is stored as "[]", which loads as no
    // thoughts.
    replace({});
    saveThoughts();
}

void ThoughtList::replace(QList<Thought> thoughts)
{
    m_thoughts = std::move(thoughts);
    emit thoughtsChanged();
}

void ThoughtList::saveThoughts(Done done)
{
    if (!m_unreadableText) {
        write(done);
        return;
    }
    // The stored text could not be read: it goes to a file of its own before this write replaces it. Writes
    // asked for meanwhile wait for that file and then share one write of the list as it is then.
    m_waitingForAside.append(std::move(done));
    // The attempt under way will answer this request as well, so no second file is started.
    if (m_keepingAside)
        return;
    // Set before the call, so that a callback running at once would still leave the flag cleared.
    m_keepingAside = true;
    m_unreadable.keep(*m_unreadableText, m_clock.now().time.toLocalTime(), this, [this](bool ok, const QString &error) {
        m_keepingAside = false;
        // The queue is emptied before any callback runs, so a callback that asks for another save
        // joins a new queue instead of changing the one being walked. After a failure
        // m_unreadableText is still set, and that next save tries to keep the text aside again.
        QList<Done> waiting = std::exchange(m_waitingForAside, {});
        if (!ok) {
            qCWarning(lcThoughts) << "keeping the unreadable thoughts aside" << error;
            emit saveFailed(QStringLiteral("keeping the unreadable thoughts aside: ") + error);
            for (const Done &done : waiting) {
                if (done)
                    done(false);
            }
            return;
        }
        // From here on saves go straight to write. Three saves asked for during the wait end in
        // one write and three answers.
        m_unreadableText.reset();
        write([waiting = std::move(waiting)](bool written) {
            for (const Done &done : waiting) {
                if (done)
                    done(written);
            }
        });
    });
}

void ThoughtList::write(const Done &done)
{
    // The JSON is built now, so changes made before the callback runs are not part of this write.
    // On failure saveFailed is emitted before `done` is called.
    m_store.setString(storeKey, QString::fromUtf8(thoughtsToJson(m_thoughts)), [this, done](bool ok) {
        if (!ok) {
            qCWarning(lcThoughts) << "writing the thoughts failed:" << m_store.filePath();
            emit saveFailed(QStringLiteral("writing the thoughts to ") + m_store.filePath());
        }
        if (done)
            done(ok);
    });
}

QString ThoughtList::timeLabel(const Thought &thought) const
{
    return thoughtTimeLabel(thought.at, m_clock.now());
}

bool ThoughtList::copyText(const QString &text)
{
    if (!m_copier) {
        qCWarning(lcThoughts) << "copying a thought: no clipboard";
        return false;
    }
    m_copier(text);
    return true;
}

QString ThoughtList::saveFailedText()
{
    return tr("Couldn't save your thoughts. They stay here until you close the program.");
}
