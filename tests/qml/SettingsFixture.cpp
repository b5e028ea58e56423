#include "SettingsFixture.h"

#include "InterfaceLanguage.h"
#include "PreferenceStore.h"
#include "SettingsController.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QQmlEngine>

SettingsFixture::SettingsFixture(QObject *parent)
    : QObject(parent)
{
}

SettingsFixture::~SettingsFixture()
{
    // The controller refers to the store; it goes first.
    m_controller.reset();
    if (m_store)
        m_store->flush();
}

void SettingsFixture::setStoredSettings(const QString &json)
{
    if (m_storedSettings == json)
        return;
    m_storedSettings = json;
    emit storedSettingsChanged();
}

void SettingsFixture::componentComplete()
{
    m_store = std::make_unique<PreferenceStore>(m_dir.filePath(QStringLiteral("preferences.json")));
    // The load completes on this thread's event loop.
    QFuture<void> opened = m_store->open();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(opened);
    if (!opened.isFinished())
        loop.exec();
    opened.waitForFinished();

    if (!m_storedSettings.isEmpty())
        m_store->setString(QStringLiteral("settings"), m_storedSettings);
    m_controller = std::make_unique<SettingsController>(*m_store, nullptr, nullptr);
    connect(m_controller.get(), &SettingsController::settingsChanged, this, [this] {
        ++m_notifications;
        emit notificationsChanged();
    });
    // The screens show the texts of the stored language, and follow it, as they do in the program.
    m_language = std::make_unique<InterfaceLanguage>(m_controller.get(), qmlEngine(this));
    emit controllerChanged();
}

void SettingsFixture::settle()
{
    if (!m_store)
        return;
    m_store->flush();
    // The writer posts each completion to this thread; the controller notifies from there.
    QCoreApplication::processEvents();
}

QString SettingsFixture::storedText() const
{
    return m_store ? m_store->getString(QStringLiteral("settings")).value_or(QString()) : QString();
}
