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
    if (done)
        done(outcome);
}

// The worker's result, or none when the worker failed, which is logged as `what` "on a worker failed".
template <typename T>
std::optional<T> workerResult(const QFuture<std::optional<T>> &future, const char *what)
{
    try {
        return future.result();
    } catch (const std::exception &error) {
        qCWarning(lcSound).noquote() << what << "on a worker failed:" << error.what();
    } catch (...) {
        qCWarning(lcSound).noquote() << what << "on a worker failed";
    }
    return std::nullopt;
}

} // namespace

SoundService::SoundService(std::shared_ptr<const SoundPlayerBackend> backend, QString soundFolder, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_tempFolder(std::move(soundFolder))
{
}

SoundService::~SoundService() = default;

std::uint32_t SoundService::volumeLevel(double volume)
{
    return PowerShellPlayerBackend::volumeLevel(volume);
}

void SoundService::setVolume(double volume)
{
    if (volume == m_volume)
        return;
    m_volume = volume;
    emit volumeChanged();
}

void SoundService::setAlarmTone(int index, std::function<void()> done)
{
    const int tone = std::clamp(index, 0, ToneSynth::alarmToneCount - 1);
    if (tone != m_alarmTone) {
        m_alarmTone = tone;
        emit alarmToneChanged();
    }
    const std::uint64_t current = ++m_toneRequest;
    QtConcurrent::run([folder = m_tempFolder, tone] { return ToneSynth::ensureAlarmFile(tone, folder); })
        .then(this, [this, current, done = std::move(done)](QFuture<std::optional<QString>> future) {
            // ensureAlarmFile itself never throws; a failed worker counts as no file.
            const std::optional<QString> path = workerResult(future, "preparing the alarm tone's sound file");
            if (current == m_toneRequest) // an older request finishing late changes nothing
                setAlarmFilePath(path.value_or(QString()));
            if (done)
                done();
        });
}

void SoundService::playAlarm(bool gentle, bool afterWork, Done done)
{
    stopAlarm();
    const QString path = m_alarmFilePath;
    const QStringList fallbacks = path.isEmpty() ? m_backend->fallbackAlarmFiles(afterWork) : QStringList();
    prepareAndStart(
        Slot::alarm,
        [backend = m_backend, path, fallbacks, volume = m_volume, gentle]() -> std::optional<PlayerCommand> {
            QString file = path;
            if (file.isEmpty()) {
                const auto found = std::find_if(fallbacks.begin(), fallbacks.end(),
                                                [](const QString &f) { return QFileInfo::exists(f); });
                if (found == fallbacks.end())
                    return std::nullopt;
                file = *found;
            }
            return backend->loopCommand(file, volume, gentle);
        },
        std::move(done), true);
}

void SoundService::stopAlarm(std::function<void()> done)
{
    ++state(Slot::alarm).request;
    terminate(Slot::alarm);
    if (done)
        done();
}

void SoundService::playChime(Done done)
{
    playOnce(Slot::chime, ToneSynth::ensureChimeFile, m_volume * oneShotShare, std::move(done), true);
}

void SoundService::playFinish(bool enabled)
{
    if (!enabled)
        return;
    playOnce(Slot::chime, ToneSynth::ensureFinishFile, m_volume * oneShotShare, {}, false);
}

void SoundService::previewTone(int index, Done done)
{
    playOnce(
        Slot::preview, [index](const QString &folder) { return ToneSynth::ensureAlarmFile(index, folder); },
        std::nullopt, std::move(done), true);
}

void SoundService::previewChime(Done done)
{
    playOnce(Slot::preview, ToneSynth::ensureChimeFile, m_volume * oneShotShare, std::move(done), true);
}

void SoundService::playOnce(Slot slot, MakeFile makeFile, std::optional<double> level, Done done, bool reportFailure)
{
    // A new preview silences the one still playing at once, before its own file is ready.
    if (slot == Slot::preview)
        terminate(slot);
    prepareAndStart(
        slot,
        [backend = m_backend, folder = m_tempFolder, makeFile = std::move(makeFile),
         level]() -> std::optional<PlayerCommand> {
            const auto path = makeFile(folder);
            if (!path)
                return std::nullopt;
            return level ? backend->oneShotCommand(*path, *level) : backend->previewCommand(*path);
        },
        std::move(done), reportFailure);
}

void SoundService::prepareAndStart(Slot slot, Prepare prepare, Done done, bool reportFailure)
{
    const std::uint64_t current = ++state(slot).request;
    QtConcurrent::run(std::move(prepare))
        .then(this, [this, slot, current, reportFailure, done = std::move(done)](
                        QFuture<std::optional<PlayerCommand>> future) mutable {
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

void SoundService::prepared(Slot slot, std::uint64_t current, QFuture<std::optional<PlayerCommand>> future, Done done,
                            bool reportFailure)
{
    // Preparing reads and writes files only; a failed worker counts as nothing to play.
    std::optional<PlayerCommand> command = workerResult(future, "preparing a sound to play");
    if (current != state(slot).request || !command) {
        call(done, PlayOutcome::silent);
        return;
    }
    startPlayer(slot, std::move(*command), std::move(done), reportFailure);
}

void SoundService::startPlayer(Slot slot, PlayerCommand command, Done done, bool reportFailure)
{
    terminate(slot);
    auto *started = new PlayerProcess(std::move(command), this);
    state(slot).player = started;
    connect(started, &PlayerProcess::started, this, [done] { call(done, PlayOutcome::started); });
    connect(started, &PlayerProcess::failedToStart, this,
            [this, started, reportFailure, done](const QString &message) {
                started->deleteLater();
                if (reportFailure)
                    emit playerFailed(message);
                call(done, PlayOutcome::failed);
            });
    connect(started, &PlayerProcess::ended, this, [this, started, reportFailure](int exitCode, bool crashed) {
        if (reportFailure && !started->wasTerminated() && (crashed || exitCode != 0))
            emit playerEndedWithError(crashed ? QStringLiteral("The sound player %1 crashed").arg(started->command().program)
                                              : QStringLiteral("The sound player %1 ended with exit code %2")
                                                    .arg(started->command().program)
                                                    .arg(exitCode));
    });
    connect(started, &PlayerProcess::ended, started, &QObject::deleteLater);
    started->start();
}

void SoundService::terminate(Slot slot)
{
    if (PlayerProcess *running = state(slot).player)
        running->terminate(); // it deletes itself once the process has gone
    state(slot).player = nullptr;
}

void SoundService::setAlarmFilePath(const QString &path)
{
    if (path == m_alarmFilePath)
        return;
    m_alarmFilePath = path;
    emit alarmFilePathChanged();
}
