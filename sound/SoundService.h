#pragma once

#include "AppPaths.h"
#include "PlayerProcess.h"
#include "SoundPlayerBackend.h"
#include "settings/SoundSettingsTarget.h"

#include <QDir>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// The one object that plays sound. It holds the volume and the chosen alarm tone, keeps the alarm
// tone's WAV file ready, and plays every sound by starting a player process (SoundPlayerBackend).
//
// Sounds play in three slots: the alarm, chimes (with the finish sound), and previews of the
// settings screen. A slot holds one player; starting a sound in a slot first kills the player the
// slot still holds. Different slots play at the same time, so a chime never silences the alarm.
//
// Every operation returns at once: WAV files are prepared on a worker thread and players report
// through signals. An operation completes (its `done` is called, on this object's thread) once its
// player has started, once it is clear that nothing will play, or once starting the player failed.
// The service only looks at the sound-enabled setting for the finish sound: callers decide whether
// a sound is wanted. Players still running when the service is destroyed are killed.
class SoundService : public QObject, public SoundSettingsTarget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SoundService is created by the app root")
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(int alarmTone READ alarmTone NOTIFY alarmToneChanged)
    Q_PROPERTY(QString alarmFilePath READ alarmFilePath NOTIFY alarmFilePathChanged)

public:
    enum class PlayOutcome {
        started, // the player process has started
        silent,  // nothing to play: no sound file, or a newer request in the same slot took over
        failed,  // the player could not be started; playerFailed() says why
    };
    Q_ENUM(PlayOutcome)
    using Done = std::function<void(PlayOutcome)>;

    // `soundFolder`: where the WAV files are kept (by default the user's own sound folder, see AppPaths.h).
    // `backend`: the player back end; the program's composition picks the system's (createSystemPlayerBackend).
    explicit SoundService(std::shared_ptr<const SoundPlayerBackend> backend,
                          QString soundFolder = ::soundFolder(), QObject *parent = nullptr);
    ~SoundService() override;

    // The level handed to the player for a volume: see PowerShellPlayerBackend::volumeLevel.
    [[nodiscard]] static std::uint32_t volumeLevel(double volume);

    // Playback volume 0..1, initially 1; applies to sounds started after the change.
    [[nodiscard]] double volume() const { return m_volume; }
    // Chosen alarm tone 0..4, initially 0.
    [[nodiscard]] int alarmTone() const { return m_alarmTone; }
    // The prepared WAV of alarmTone(); empty while none could be made.
    [[nodiscard]] QString alarmFilePath() const { return m_alarmFilePath; }

    void setVolume(double volume) override;
    // Clamps `index` to 0..4, stores it, then prepares that tone's file as alarmFilePath() (empty on
    // failure). Never fails. `done` is called once the file is ready or preparing it has failed.
    void setAlarmTone(int index, std::function<void()> done) override;

    // Rings the end-of-phase alarm in a loop until stopAlarm(). Stops a ringing alarm first. Plays
    // alarmFilePath(), or without one the first system sound that exists from the back end's list
    // for `afterWork`; with neither, nothing plays. `gentle`: starts at 12 % of the volume and
    // rises to it over 10 seconds.
    void playAlarm(bool gentle, bool afterWork, Done done = {});
    // Kills the alarm's player, if any, and forgets it; also cancels an alarm still being started.
    // With no alarm it does nothing. `done` is called before this returns.
    void stopAlarm(std::function<void()> done = {});
    // Plays the awareness chime once at 0.55 × volume in the chime slot.
    void playChime(Done done = {});
    // With `enabled`, plays the finish sound once at 0.55 × volume in the chime slot; otherwise does
    // nothing at all. Never reports a failure.
    Q_INVOKABLE void playFinish(bool enabled);
    // Plays alarm tone `index` once in the preview slot, at the level a new player starts with (no
    // volume is applied); makes that tone's file even when it is not the chosen tone.
    Q_INVOKABLE void previewTone(int index) { previewTone(index, {}); }
    void previewTone(int index, Done done);
    // Plays the awareness chime once at 0.55 × volume in the preview slot.
    Q_INVOKABLE void previewChime() { previewChime({}); }
    void previewChime(Done done);

signals:
    void volumeChanged();
    void alarmToneChanged();
    void alarmFilePathChanged();
    // A player could not be started (for every operation but playFinish, which swallows failures).
    void playerFailed(const QString &message);
    // A player started but ended with an error or crashed, not stopped by this service (no sound device, a
    // file it could not read): the sound did not play, or not to its end. Not for playFinish either.
    void playerEndedWithError(const QString &message);

private:
    enum class Slot { alarm, chime, preview };
    // What a slot holds. The player deletes itself once its process has ended, which empties the slot;
    // `request` is raised by every request in the slot, so a preparation that finds it changed has been
    // superseded.
    struct SlotState
    {
        QPointer<PlayerProcess> player;
        std::uint64_t request = 0;
    };
    using Prepare = std::function<std::optional<PlayerCommand>()>;
    // Makes a sound's file in the given folder (one of ToneSynth's ensure functions).
    using MakeFile = std::function<std::optional<QString>(const QString &folder)>;

    // Plays the file `makeFile` makes once in `slot`: at `level`, or without one at the level a new
    // player starts with. A preview first silences the preview still playing.
    void playOnce(Slot slot, MakeFile makeFile, std::optional<double> level, Done done, bool reportFailure);

    // Runs `prepare` (file work, reading the WAV) on a worker thread, then, unless a newer request
    // for `slot` came meanwhile, startPlayer().
    void prepareAndStart(Slot slot, Prepare prepare, Done done, bool reportFailure);
    // The end of prepareAndStart(), from the event loop: request `current` of `slot`, prepared as `future`.
    void prepared(Slot slot, std::uint64_t current, QFuture<std::optional<PlayerCommand>> future, Done done,
                  bool reportFailure);
    // Kills the slot's player if it still runs, then starts `command` and keeps it in the slot.
    void startPlayer(Slot slot, PlayerCommand command, Done done, bool reportFailure);
    void terminate(Slot slot);
    SlotState &state(Slot slot) { return m_slots[static_cast<std::size_t>(slot)]; }
    void setAlarmFilePath(const QString &path);

    std::shared_ptr<const SoundPlayerBackend> m_backend;
    QString m_tempFolder;
    double m_volume = 1.0;
    int m_alarmTone = 0;
    QString m_alarmFilePath;
    std::array<SlotState, 3> m_slots; // by Slot
    // Raised by every setAlarmTone; a file prepared for an older request is not taken.
    std::uint64_t m_toneRequest = 0;
};
