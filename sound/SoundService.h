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
#include <vector>

// The one object that plays sound. It holds the volume and the chosen alarm tone, keeps the alarm
// tone's WAV file ready, and plays every sound by starting a player process (SoundPlayerBackend).
//
// Sounds play in three slots: the alarm, chimes (with the finish sound), and previews of the
// settings screen. A slot holds one player; starting a sound in a slot first kills the player the
// slot still holds. Different slots play at the same time, so a chime never silences the alarm.
//
// Before every sound its file is checked, and made again when it is missing or not the one this program
// writes (ToneSynth's ensure functions); the folder is looked for again each time. When no file can be
// made, a back end that can plays the sound rendered in memory instead.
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
    // Where the WAV files are kept, or empty when there is no such folder; asked on a worker thread.
    using FindFolder = std::function<QString()>;

    // `backend`: the player back end; the program's composition picks the system's (createSystemPlayerBackend).
    // `findFolder`: asked again before every sound, so that a folder that could not be had is tried again
    // at the next sound; by default the user's own sound folder (soundFolder() in AppPaths.h).
    explicit SoundService(std::shared_ptr<const SoundPlayerBackend> backend, FindFolder findFolder = &::soundFolder,
                          QObject *parent = nullptr);
    // Keeps the WAV files in `soundFolder`.
    SoundService(std::shared_ptr<const SoundPlayerBackend> backend, QString soundFolder, QObject *parent = nullptr);
    ~SoundService() override;

    // The level handed to the player for a volume: see PowerShellPlayerBackend::volumeLevel.
    [[nodiscard]] static std::uint32_t volumeLevel(double volume);

    // Playback volume 0..1, initially 1; applies to sounds started after the change.
    [[nodiscard]] double volume() const { return m_volume; }
    // Chosen alarm tone 0..4, initially 0.
    [[nodiscard]] int alarmTone() const { return m_alarmTone; }
    // The WAV of alarmTone() as setAlarmTone() prepared it; empty when none could be made then.
    [[nodiscard]] QString alarmFilePath() const { return m_alarmFilePath; }

    void setVolume(double volume) override;
    // Clamps `index` to 0..4, stores it, then prepares that tone's file as alarmFilePath() (empty on
    // failure). Never fails. `done` is called once the file is ready or preparing it has failed.
    void setAlarmTone(int index, std::function<void()> done) override;

    // Rings the end-of-phase alarm in a loop until stopAlarm(). Stops a ringing alarm first. Plays the
    // file of alarmTone(), checked (and made again when need be) first; without one the tone rendered in
    // memory, or where the back end cannot play that the first system sound that exists from its list
    // for `afterWork`; with none of them, nothing plays. `gentle`: starts at 12 % of the volume and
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
    // A sound could not play because its file could not be made and nothing could stand in for it (not for
    // playFinish). Said once, and again only after a sound has played from its file since.
    void soundFileUnavailable(const QString &message);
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
    // One of the program's own sounds: its file in a folder (one of ToneSynth's ensure functions), its
    // samples for when no file can be made, and what the log calls it.
    struct Sound
    {
        std::function<std::optional<QString>(const QString &folder)> makeFile;
        std::function<std::vector<std::int16_t>()> render;
        QString name;
    };
    [[nodiscard]] static Sound alarmSound(int index);
    [[nodiscard]] static Sound chimeSound();
    [[nodiscard]] static Sound finishSound();
    // What a worker made ready: the player to start, or none. `fromOwnFile`: it plays the sound's own
    // file. `problem`: why nothing can play, when the user should know of it.
    struct Prepared
    {
        std::optional<PlayerCommand> command;
        bool fromOwnFile = false;
        QString problem;
    };
    using Prepare = std::function<Prepared()>;
    // How the player is to play a sound: from a file, or from its samples in memory.
    using FromFile = std::function<std::optional<PlayerCommand>(const QString &path)>;
    using FromMemory = std::function<std::optional<PlayerCommand>(std::shared_ptr<const PcmClip> clip)>;

    // The worker's part of playing `sound`: its file in `folder`, made again when need be; else its samples
    // rendered in memory; else the first of `fallbacks` (system sound files) that exists.
    [[nodiscard]] static Prepared prepareSound(const Sound &sound, const QString &folder, const FromFile &fromFile,
                                               const FromMemory &fromMemory, const QStringList &fallbacks);

    // Plays `sound` once in `slot`: at `level`, or without one at the level a new player starts with.
    // A preview first silences the preview still playing.
    void playOnce(Slot slot, Sound sound, std::optional<double> level, Done done, bool reportFailure);

    // Runs `prepare` (file work, reading the WAV) on a worker thread, then, unless a newer request
    // for `slot` came meanwhile, startPlayer().
    void prepareAndStart(Slot slot, Prepare prepare, Done done, bool reportFailure);
    // The end of prepareAndStart(), from the event loop: request `current` of `slot`, prepared as `future`.
    void prepared(Slot slot, std::uint64_t current, QFuture<Prepared> future, Done done, bool reportFailure);
    // Kills the slot's player if it still runs, then starts `command` and keeps it in the slot.
    void startPlayer(Slot slot, PlayerCommand command, Done done, bool reportFailure);
    void terminate(Slot slot);
    SlotState &state(Slot slot) { return m_slots[static_cast<std::size_t>(slot)]; }
    void setAlarmFilePath(const QString &path);

    std::shared_ptr<const SoundPlayerBackend> m_backend;
    FindFolder m_findFolder;
    double m_volume = 1.0;
    int m_alarmTone = 0;
    QString m_alarmFilePath;
    std::array<SlotState, 3> m_slots; // by Slot
    // Raised by every setAlarmTone; a file prepared for an older request is not taken.
    std::uint64_t m_toneRequest = 0;
    // The user has been told that a sound could not play for want of its file.
    bool m_toldNoFile = false;
};
