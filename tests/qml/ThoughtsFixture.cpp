/*
 * Opens a store in a temporary folder, seeds it, builds the thought list on it, and lets a test
 * wait for writes and read the file back. Loading and write callbacks need this thread's event
 * loop, so both waits run it.
 */
#include "ThoughtsFixture.h"

#include "Clock.h"
#include "PreferenceStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>

struct FixtureClock final : Clock
{
    LocalTime current{QDateTime(QDate(2026, 3, 4), QTime(12, 0)), 0};
    [[nodiscard]] LocalTime now() const override { return current; }
};

namespace {

void openAndWait(PreferenceStore &store)
{
    QFuture<void> opened = store.open();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(opened);
    if (!opened.isFinished())
        loop.exec();
    opened.waitForFinished();
}

} // namespace

ThoughtsFixture::ThoughtsFixture(QObject *parent)
    : QObject(parent)
    , m_clock(std::make_unique<FixtureClock>())
{
}

ThoughtsFixture::~ThoughtsFixture()
{
    // The list holds a reference to the store, so it goes before the store is flushed and
    // destroyed.
    m_thoughts.reset();
    if (m_store)
        m_store->flush();
}

void ThoughtsFixture::componentComplete()
{
    m_store = std::make_unique<PreferenceStore>(m_dir.filePath(QStringLiteral("preferences.json")));
    openAndWait(*m_store);
    // Seeding must come before the list is built, since the list loads this text.
    if (!m_storedThoughts.isEmpty())
        m_store->setString(ThoughtList::storeKey, m_storedThoughts);
    m_thoughts = std::make_unique<ThoughtList>(*m_store, *m_clock, [this](const QString &text) {
        m_copied << text;
        emit copiedChanged();
    });
    emit thoughtsChanged();
}

void ThoughtsFixture::settle()
{
    if (!m_store)
        return;
    // The probe is written last, so its callback marks the earlier writes as done only because the
    // store completes writes in order.
    bool done = false;
    m_store->setBool(QStringLiteral("probe"), true, [&done](bool) { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

QString ThoughtsFixture::storedOnDisk() const
{
    // A second store reads the file itself, so values held only in the first store's memory do not
    // show.
    PreferenceStore again(m_store->filePath());
    openAndWait(again);
    return again.getString(ThoughtList::storeKey).value_or(QString());
}

void ThoughtsFixture::advanceSeconds(int seconds)
{
    m_clock->current = m_clock->current.addSeconds(seconds);
}
