#include "SettingsController.h"

#include "LaunchAtStartup.h"
#include "PreferenceStore.h"
#include "SoundSettingsTarget.h"

#include <QPointer>

SettingsController::SettingsController(PreferenceStore &store, SoundSettingsTarget *sound,
                                       LaunchAtStartup *startup, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_sound(sound)
    , m_startup(startup)
    , m_settings(loadSettings(store))
{
    if (m_sound) {
        m_sound->setVolume(m_settings.soundVolume());
        m_sound->setAlarmTone(m_settings.alarmTone(), [] {});
    }
    if (m_startup) {
        const bool present = m_startup->isRunValuePresent();
        if (present != m_settings.launchAtStartup()) {
            // The system's entry decides; it is not touched here.
            m_settings = m_settings.copyWith({.launchAtStartup = present});
            saveSettings(m_store, m_settings);
        }
    }
    // Listeners connect after construction; the first reader already sees the stored record.
}

void SettingsController::update(const AppSettings &next)
{
    const AppSettings old = m_settings;
    m_settings = next;
    QPointer self(this);
    saveSettings(m_store, next, [self, old, next](bool ok) {
        if (!self)
            return;
        if (!ok) {
            emit self->saveFailed(QStringLiteral("settings could not be written to ") + self->m_store.filePath());
            return;
        }
        self->finishUpdate(old, next);
    });
}

void SettingsController::updateField(const QString &key, const QVariant &value)
{
    update(m_settings.with(key, value));
}

void SettingsController::finishUpdate(const AppSettings &old, const AppSettings &next)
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
