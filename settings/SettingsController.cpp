#include "SettingsController.h"

#include "LaunchAtStartup.h"
#include "PreferenceStore.h"
#include "SettingsLog.h"
#include "SoundSettingsTarget.h"

#include <QDateTime>
#include <QPointer>

SettingsController::SettingsController(PreferenceStore &store, SoundSettingsTarget *sound,
                                       LaunchAtStartup *startup, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sound(sound)
    , m_startup(startup)
    , m_unreadableCopy(store, QStringLiteral("settings"))
{
    const SettingsRead read = readSettings(store);
    m_settings = read.settings;
    if (read.unreadable) {
        qCWarning(lcSettings) << "the stored settings could not be read; starting with the defaults:"
                              << read.problem;
        // Empty text holds nothing worth keeping.
        if (read.storedText && !read.storedText->isEmpty())
            m_unreadableText = read.storedText;
    } else if (!read.unreadFields.isEmpty()) {
        qCWarning(lcSettings) << "stored settings that could not be read took their defaults:"
                              << read.unreadFields.join(QStringLiteral(", "));
    }

    if (m_sound) {
        m_sound->setVolume(m_settings.soundVolume());
        m_sound->setAlarmTone(m_settings.alarmTone(), [] {});
    }
    if (m_startup) {
        const bool present = m_startup->isRunValuePresent();
        if (present != m_settings.launchAtStartup()) {
            // The system's entry decides; it is not touched here.
            m_settings = m_settings.copyWith({.launchAtStartup = present});
            persist();
        }
    }
    // Listeners connect after construction; the first reader already sees the stored record.
}

void SettingsController::update(const AppSettings &next)
{
    const AppSettings old = m_settings;
    m_settings = next;
    persist();
    // Applied on the next turn of the event loop, never inside the caller: listeners rebuild whole screens,
    // the control that made the change among them.
    QMetaObject::invokeMethod(
        this, [this, old, next] { apply(old, next); }, Qt::QueuedConnection);
}

void SettingsController::updateField(const QString &key, const QVariant &value)
{
    update(m_settings.with(key, value));
}

void SettingsController::apply(const AppSettings &old, const AppSettings &next)
{
    if (m_sound)
        m_sound->setVolume(next.soundVolume());
    const auto rest = [this, old, next] {
        if (m_startup && next.launchAtStartup() != old.launchAtStartup()) {
            if (next.launchAtStartup())
                m_startup->writeRunValue();
            else
                m_startup->deleteRunValue();
        }
        emit settingsChanged();
    };
    if (m_sound && next.alarmTone() != old.alarmTone()) {
        QPointer self(this);
        m_sound->setAlarmTone(next.alarmTone(), [self, rest] {
            if (self)
                rest();
        });
    } else {
        rest();
    }
}

// Stores the current record. The store's memory holds it at once; the disk follows, or not.
void SettingsController::persist()
{
    if (!m_unreadableText) {
        write(m_settings);
        return;
    }
    // The stored value could not be read: a copy of it goes beside the store before it is replaced. Changes
    // made meanwhile wait for the copy; the latest record is the one written.
    if (m_keepingAside)
        return;
    m_keepingAside = true;
    m_unreadableCopy.keep(*m_unreadableText, QDateTime::currentDateTime(), this, [this](bool ok, const QString &error) {
        m_keepingAside = false;
        if (!ok) {
            // The stored value stays as it is; the next change tries again.
            qCWarning(lcSettings) << "keeping the unreadable settings record aside failed; not saving over it:"
                                  << error;
            emit saveFailed(QStringLiteral("the unreadable settings record could not be kept aside: ") + error);
            return;
        }
        qCInfo(lcSettings) << "the unreadable settings record was kept at" << m_unreadableCopy.keptPath();
        m_unreadableText.reset();
        write(m_settings);
    });
}

void SettingsController::write(const AppSettings &settings)
{
    QPointer self(this);
    saveSettings(m_store, settings, [self](bool ok) {
        if (!self || ok)
            return;
        const QString what = QStringLiteral("the settings could not be written to ") + self->m_store.filePath();
        qCWarning(lcSettings) << "saving the settings failed; the change stays in memory:" << what;
        emit self->saveFailed(what);
    });
}
