#pragma once

#include "AppSettings.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LaunchAtStartup;
class PreferenceStore;
class SoundSettingsTarget;

// The one observable holder of the current settings. A change is a whole new record handed to `update`;
// the controller stores it, applies its side effects (sound volume and tone, the start-with-the-system
// entry) and then notifies once. Listeners read `settings`, which is the latest record at any moment,
// also before the notification of a change.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application root")
    Q_PROPERTY(AppSettings settings READ settings NOTIFY settingsChanged)

public:
    // Loads the stored record before returning (the store must be open). `sound` and `startup` may be
    // null: their side effects are then skipped.
    SettingsController(PreferenceStore &store, SoundSettingsTarget *sound, LaunchAtStartup *startup,
                       QObject *parent = nullptr);

    [[nodiscard]] AppSettings settings() const { return m_settings; }

    // Saves and applies `next`; `settingsChanged` follows once it is saved and applied. A failed save
    // ends the update there: the new record stays current in memory, nothing else is applied.
    Q_INVOKABLE void update(const AppSettings &next);
    // The same, for one field named by its JSON key: a copy of the current record with that field replaced.
    Q_INVOKABLE void updateField(const QString &key, const QVariant &value);

signals:
    void settingsChanged();
    // A save that did not reach the disk; for the error log.
    void saveFailed(const QString &what);

private:
    void finishUpdate(const AppSettings &old, const AppSettings &next);

    PreferenceStore &m_store;
    SoundSettingsTarget *m_sound;
    LaunchAtStartup *m_startup;
    AppSettings m_settings;
};
