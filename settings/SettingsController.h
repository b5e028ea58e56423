#pragma once

#include "AppSettings.h"
#include "UnreadableValue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class LaunchAtStartup;
class PreferenceStore;
class SoundSettingsTarget;

// The one observable holder of the current settings. A change is a whole new record handed to `update`;
// the controller applies its side effects (sound volume and tone, the start-with-the-system entry),
// notifies once, and stores it. Listeners read `settings`, which is the latest record at any moment,
// also before the notification of a change.
//
// Storing never holds a change back: the record is current in memory and applied everywhere whether or
// not its write reaches the disk. A write that fails is logged and reported through `saveFailed`; the
// record stays current for the rest of the run.
//
// A stored record keeps what can be read of it: a field that cannot be read takes its default alone.
// A stored value that is no record at all (not JSON, not an object, not text) gives the defaults, and its
// text is kept beside the store as "settings-unreadable-<time>.json" before the first write replaces it;
// while that copy cannot be made, nothing is written over the stored value.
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

    // Makes `next` current and stores it, then applies it on the next turn of the event loop;
    // `settingsChanged` follows once it is applied (after the alarm tone's file is ready when the tone
    // changed), whatever becomes of the write.
    Q_INVOKABLE void update(const AppSettings &next);
    // The same, for one field named by its JSON key: a copy of the current record with that field replaced.
    Q_INVOKABLE void updateField(const QString &key, const QVariant &value);

    // Where the unreadable stored record was kept; empty when none was.
    [[nodiscard]] QString unreadableCopyPath() const { return m_unreadableCopy.keptPath(); }

signals:
    void settingsChanged();
    // A save that did not reach the disk, or could not be made without losing an unreadable stored record;
    // `what` is for the error report. The record stays current in memory.
    void saveFailed(const QString &what);

private:
    void apply(const AppSettings &old, const AppSettings &next);
    void persist();
    void write(const AppSettings &settings);

    PreferenceStore &m_store;
    SoundSettingsTarget *m_sound;
    LaunchAtStartup *m_startup;
    AppSettings m_settings;

    // The stored text that could not be read, until a copy of it is kept beside the store.
    std::optional<QString> m_unreadableText;
    UnreadableValueKeeper m_unreadableCopy;
    bool m_keepingAside = false;
};
