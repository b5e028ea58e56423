/*
 * Turns each request for a sound into a player process in one of three slots. A request takes a
 * new number in its slot and prepareSound() runs on a worker; prepared() then compares the numbers
 * back on this object's thread, and startPlayer() replaces the slot's player. Workers get copies
 * of all they need and never touch the service, so its members need no lock. setAlarmTone()
 * follows the same pattern with a counter of its own, but only prepares a file.
 */
#include "SoundService.h"

#include "PowerShellPlayerBackend.h"
#include "SoundLog.h"
#include "ToneSynth.h"

#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr double oneShotShare = 0.55; // chimes and the finish sound play at 0.55 × volume

void call(const SoundService::Done &done, SoundService::PlayOutcome outcome)
{
    // Calling an empty std::function throws, and `done` is optional.
    if (done)
        done(outcome);
}

// The worker's result, or none when the worker failed, which is logged as `what` "on a worker failed".
template <typename T>
std::optional<T> workerResult(const QFuture<T> &future, const char *what)
{
    try {
        // result() throws the worker's exception again on this thread.
        return future.result();
    } catch (const std::exception &error) {
        qCWarning(lcSound).noquote() << what << "on a worker failed:" << error.what();
    } catch (...) {
        qCWarning(lcSound).noquote() << what << "on a worker failed";
    }
    return std::nullopt;
}

} // namespace

SoundService::SoundService(std::shared_ptr<const SoundPlayerBackend> backend, FindFolder findFolder, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_findFolder(std::move(findFolder))
{
}

// Wraps the fixed folder in a function, so the rest of the class knows one way to find it.
SoundService::SoundService(std::shared_ptr<const SoundPlayerBackend> backend, QString soundFolder, QObject *parent)
    : SoundService(std::move(backend), FindFolder([soundFolder = std::move(soundFolder)] { return soundFolder; }),
                   parent)
{
}

// Players are children of this object, so QObject's destructor deletes those that are left.
SoundService::~SoundService() = default;

std::uint32_t SoundService::volumeLevel(double volume)
{
    return PowerShellPlayerBackend::volumeLevel(volume);
}

SoundService::Sound SoundService::alarmSound(int index)
{
    // Settled once here, so that the file, the rendered samples and the name in the log all mean
    // the same tone.
    const int tone = index >= 1 && index < ToneSynth::alarmToneCount ? index : 0; // as ToneSynth reads it
    return {[tone](const QString &folder) { return ToneSynth::ensureAlarmFile(tone, folder); },
            [tone] { return ToneSynth::renderAlarmTone(tone); }, QStringLiteral("alarm tone %1").arg(tone)};
}

SoundService::Sound SoundService::chimeSound()
{
    return {ToneSynth::ensureChimeFile, ToneSynth::renderAwarenessChime, QStringLiteral("awareness chime")};
}

SoundService::Sound SoundService::finishSound()
{
    return {ToneSynth::ensureFinishFile, ToneSynth::renderFinishSound, QStringLiteral("finish sound")};
}

void SoundService::setVolume(double volume)
{
    // A player already running keeps its level, since the volume is copied when a sound is
    // requested.
    if (volume == m_volume)
        return;
    m_volume = volume;
    emit volumeChanged();
}

void SoundService::setAlarmTone(int index, std::function<void()> done)
{
    const int tone = std::clamp(index, 0, ToneSynth::alarmToneCount - 1);
    // The signal comes before the file is ready; until the worker is done, alarmFilePath() still
    // gives the earlier path.
    if (tone != m_alarmTone) {
        m_alarmTone = tone;
        emit alarmToneChanged();
    }
    // Choosing the same tone again also prepares its file again, so a file that has gone missing
    // is made anew.
    const std::uint64_t current = ++m_toneRequest;
    QtConcurrent::run([findFolder = m_findFolder, tone] { return ToneSynth::ensureAlarmFile(tone, findFolder()); })
        .then(this, [this, current, done = std::move(done)](QFuture<std::optional<QString>> future) {
            // ensureAlarmFile itself never throws; a failed worker counts as no file.
            const std::optional<QString> path =
                workerResult(future, "preparing the alarm tone's sound file").value_or(std::nullopt);
            // If tone 2 is request 1 and tone 3 is request 2, tone 2 finishing last finds the
            // counter at 2 and leaves the path alone. Its `done` is still called.
            if (current == m_toneRequest) // an older request finishing late changes nothing
                setAlarmFilePath(path.value_or(QString()));
            if (done)
                done();
        });
}

void SoundService::playAlarm(bool gentle, bool afterWork, Done done)
{
    // Silences a ringing alarm now, not only when the new one has been prepared.
    stopAlarm();
    prepareAndStart(
        Slot::alarm,
        [backend = m_backend, findFolder = m_findFolder, sound = alarmSound(m_alarmTone),
         fallbacks = m_backend->fallbackAlarmFiles(afterWork), volume = m_volume, gentle] {
            // The inner lambdas may hold references, because prepareSound() calls them before it
            // returns.
            return prepareSound(
                sound, findFolder(), [&](const QString &path) { return backend->loopCommand(path, volume, gentle); },
                [&](std::shared_ptr<const PcmClip> clip) {
                    return backend->loopFromMemory(std::move(clip), volume, gentle);
                },
                fallbacks);
        },
        std::move(done), true);
}

void SoundService::stopAlarm(std::function<void()> done)
{
    // Killing the player is not enough: an alarm still being prepared has none yet. The new number
    // makes prepared() drop it.
    ++state(Slot::alarm).request;
    terminate(Slot::alarm);
    if (done)
        done();
}

void SoundService::playChime(Done done)
{
    playOnce(Slot::chime, chimeSound(), m_volume * oneShotShare, std::move(done), true);
}

void SoundService::playFinish(bool enabled)
{
    if (!enabled)
        return;
    // Shares the chime's slot, so whichever of the two is requested later replaces the other.
    playOnce(Slot::chime, finishSound(), m_volume * oneShotShare, {}, false);
}

void SoundService::previewTone(int index, Done done)
{
    // Without a level, playOnce() asks the back end for its preview command, which takes no
    // volume.
    playOnce(Slot::preview, alarmSound(index), std::nullopt, std::move(done), true);
}

void SoundService::previewChime(Done done)
{
    playOnce(Slot::preview, chimeSound(), m_volume * oneShotShare, std::move(done), true);
}

// Tries the sound's own file, then memory, then the system files, and stops at the first that
// gives a command. It is static and runs on a worker, so it may block on the disk but must not use
// the service's members.
SoundService::Prepared SoundService::prepareSound(const Sound &sound, const QString &folder, const FromFile &fromFile,
                                                  const FromMemory &fromMemory, const QStringList &fallbacks)
{
    // The file is checked before every play, so one replaced or removed while the program runs is made
    // again; the ensure functions log why they could not make it.
    if (const std::optional<QString> path = sound.makeFile(folder)) {
        // No command for an existing file means the back end cannot play it; the samples in memory
        // are tried next.
        if (std::optional<PlayerCommand> command = fromFile(*path))
            return {std::move(command), true, {}};
        qCWarning(lcSound) << "the sound file" << *path << "cannot be read for playing";
    }
    auto clip = std::make_shared<PcmClip>();
    clip->sampleRate = ToneSynth::sampleRate;
    clip->channels = 1;
    clip->samples = sound.render();
    // The PowerShell back end keeps the default that returns none, so there the search goes on to
    // the fallbacks.
    if (std::optional<PlayerCommand> command = fromMemory(std::move(clip))) {
        qCInfo(lcSound).noquote() << "the" << sound.name << "plays from memory: its file cannot be made in"
                                  << (folder.isEmpty() ? QStringLiteral("(no sound folder)") : folder);
        return {std::move(command), false, {}};
    }
    // Only the alarm passes fallbacks; with an empty list the search ends at once and the problem
    // is reported.
    const auto found =
        std::find_if(fallbacks.begin(), fallbacks.end(), [](const QString &f) { return QFileInfo::exists(f); });
    if (found != fallbacks.end()) {
        qCInfo(lcSound) << "the" << sound.name << "has no file; the system sound" << *found << "rings instead";
        return {fromFile(*found), false, {}};
    }
    const QString problem = folder.isEmpty()
        ? QStringLiteral("The %1 cannot play: there is no sound folder to make its file in").arg(sound.name)
        : QStringLiteral("The %1 cannot play: its sound file cannot be made in %2").arg(sound.name, folder);
    qCWarning(lcSound).noquote() << problem;
    return {std::nullopt, false, problem};
}

void SoundService::playOnce(Slot slot, Sound sound, std::optional<double> level, Done done, bool reportFailure)
{
    // A new preview silences the one still playing at once, before its own file is ready.
    if (slot == Slot::preview)
        terminate(slot);
    // A chime that is still playing goes on until the new sound is ready, when startPlayer() ends
    // it.
    prepareAndStart(
        slot,
        [backend = m_backend, findFolder = m_findFolder, sound = std::move(sound), level] {
            return prepareSound(
                sound, findFolder(),
                [&](const QString &path) {
                    return level ? backend->oneShotCommand(path, *level) : backend->previewCommand(path);
                },
                [&](std::shared_ptr<const PcmClip> clip) {
                    return level ? backend->oneShotFromMemory(std::move(clip), *level)
                                 : backend->previewFromMemory(std::move(clip));
                },
                {});
        },
        std::move(done), reportFailure);
}

void SoundService::prepareAndStart(Slot slot, Prepare prepare, Done done, bool reportFailure)
{
    // Taken before the worker starts, so that any later request or stop in this slot has a higher
    // number.
    const std::uint64_t current = ++state(slot).request;
    // The continuation takes the future and not its value, so it also runs when the worker threw.
    // With `this` as context it runs on this object's thread.
    QtConcurrent::run(std::move(prepare))
        .then(this, [this, slot, current, reportFailure, done = std::move(done)](QFuture<Prepared> future) mutable {
            // A preparation that is done before its continuation is attached runs the continuation at once,
            // inside this call: the player would start before the caller's next line (a stop straight after
            // the play) could cancel the request. From the event loop, always after this call returned.
            QMetaObject::invokeMethod(
                this,
                [this, slot, current, reportFailure, done = std::move(done), future]() mutable {
                    prepared(slot, current, future, std::move(done), reportFailure);
                },
                Qt::QueuedConnection);
        });
}

void SoundService::prepared(Slot slot, std::uint64_t current, QFuture<Prepared> future, Done done, bool reportFailure)
{
    // Preparing reads, writes and renders; a failed worker (out of memory, say) counts as nothing to play.
    Prepared result = workerResult(future, "preparing a sound to play")
                          .value_or(Prepared{std::nullopt, false, QStringLiteral("Preparing a sound to play failed")});
    // A first playAlarm() raises the number to 1 in stopAlarm() and to 2 here; a stopAlarm()
    // straight after makes it 3, so request 2 ends as silent. This check comes first so that an
    // outdated request changes neither the slot nor m_toldNoFile.
    if (current != state(slot).request) {
        call(done, PlayOutcome::silent);
        return;
    }
    if (result.fromOwnFile)
        m_toldNoFile = false;
    if (!result.command) {
        // The finish sound does not set the flag, so its silent failure does not use up the one
        // message the user gets.
        if (reportFailure && !result.problem.isEmpty() && !m_toldNoFile) {
            m_toldNoFile = true;
            emit soundFileUnavailable(result.problem);
        }
        call(done, PlayOutcome::silent);
        return;
    }
    startPlayer(slot, std::move(*result.command), std::move(done), reportFailure);
}

void SoundService::startPlayer(Slot slot, PlayerCommand command, Done done, bool reportFailure)
{
    // Needed for the chime slot, where the earlier player has not been stopped yet.
    terminate(slot);
    auto *started = new PlayerProcess(std::move(command), this);
    state(slot).player = started;
    connect(started, &PlayerProcess::started, this, [done] { call(done, PlayOutcome::started); });
    connect(started, &PlayerProcess::failedToStart, this,
            [this, started, reportFailure, done](const QString &message) {
                // Deleted later, since the player is still sending this signal.
                started->deleteLater();
                if (reportFailure)
                    emit playerFailed(message);
                call(done, PlayOutcome::failed);
            });
    connect(started, &PlayerProcess::ended, this, [this, started, reportFailure](int exitCode, bool crashed) {
        // A player that this service stopped may also end with an error, which is no news to the
        // user.
        if (reportFailure && !started->wasTerminated() && (crashed || exitCode != 0))
            emit playerEndedWithError(crashed ? QStringLiteral("The sound player %1 crashed").arg(started->command().program)
                                              : QStringLiteral("The sound player %1 ended with exit code %2")
                                                    .arg(started->command().program)
                                                    .arg(exitCode));
    });
    connect(started, &PlayerProcess::ended, started, &QObject::deleteLater);
    // Started last, so that no signal comes before its handler is connected.
    started->start();
}

void SoundService::terminate(Slot slot)
{
    // Leaves the request number alone: a sound being prepared still starts unless the caller
    // raises the number too.
    if (PlayerProcess *running = state(slot).player)
        running->terminate(); // it deletes itself once the process has gone
    // Forgotten at once, though the process may take a while to go, so the slot is free for the
    // next player.
    state(slot).player = nullptr;
}

void SoundService::setAlarmFilePath(const QString &path)
{
    if (path == m_alarmFilePath)
        return;
    m_alarmFilePath = path;
    emit alarmFilePathChanged();
}
