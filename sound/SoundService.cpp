#include "SoundService.h"

#include "PowerShellPlayerBackend.h"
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

} // namespace

SoundService::SoundService(std::shared_ptr<const SoundPlayerBackend> backend, QString tempFolder, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_tempFolder(std::move(tempFolder))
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
    const std::uint64_t request = ++m_toneRequest;
    QtConcurrent::run([folder = m_tempFolder, tone] { return ToneSynth::ensureAlarmFile(tone, folder); })
        .then(this, [this, request, done = std::move(done)](QFuture<std::optional<QString>> future) {
            std::optional<QString> path;
            try {
                path = future.result();
            } catch (...) {
                // ensureAlarmFile itself never throws; a failed worker counts as no file.
            }
            if (request == m_toneRequest)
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
    play(
        alarmSlot,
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
    ++m_requests[alarmSlot];
    terminate(alarmSlot);
    if (done)
        done();
}

void SoundService::playChime(Done done)
{
    play(
        chimeSlot,
        [backend = m_backend, folder = m_tempFolder, level = m_volume * oneShotShare]() -> std::optional<PlayerCommand> {
            const auto path = ToneSynth::ensureChimeFile(folder);
            if (!path)
                return std::nullopt;
            return backend->oneShotCommand(*path, level);
        },
        std::move(done), true);
}

void SoundService::playFinish(bool enabled)
{
    if (!enabled)
        return;
    play(
        chimeSlot,
        [backend = m_backend, folder = m_tempFolder, level = m_volume * oneShotShare]() -> std::optional<PlayerCommand> {
            const auto path = ToneSynth::ensureFinishFile(folder);
            if (!path)
                return std::nullopt;
            return backend->oneShotCommand(*path, level);
        },
        {}, false);
}

void SoundService::previewTone(int index, Done done)
{
    terminate(previewSlot);
    play(
        previewSlot,
        [backend = m_backend, folder = m_tempFolder, index]() -> std::optional<PlayerCommand> {
            const auto path = ToneSynth::ensureAlarmFile(index, folder);
            if (!path)
                return std::nullopt;
            return backend->previewCommand(*path);
        },
        std::move(done), true);
}

void SoundService::previewChime(Done done)
{
    terminate(previewSlot);
    play(
        previewSlot,
        [backend = m_backend, folder = m_tempFolder, level = m_volume * oneShotShare]() -> std::optional<PlayerCommand> {
            const auto path = ToneSynth::ensureChimeFile(folder);
            if (!path)
                return std::nullopt;
            return backend->oneShotCommand(*path, level);
        },
        std::move(done), true);
}

void SoundService::play(Slot slot, Prepare prepare, Done done, bool reportFailure)
{
    const std::uint64_t request = ++m_requests[slot];
    QtConcurrent::run(std::move(prepare))
        .then(this, [this, slot, request, reportFailure, done = std::move(done)](
                        QFuture<std::optional<PlayerCommand>> future) {
            std::optional<PlayerCommand> command;
            try {
                command = future.result();
            } catch (...) {
                // Preparing reads and writes files only; a failed worker counts as nothing to play.
            }
            if (request != m_requests[slot] || !command) {
                call(done, PlayOutcome::silent);
                return;
            }

            terminate(slot);
            auto *player = new PlayerProcess(std::move(*command), this);
            m_players[slot] = player;
            connect(player, &PlayerProcess::started, this, [done] { call(done, PlayOutcome::started); });
            connect(player, &PlayerProcess::failedToStart, this, [this, player, reportFailure, done](const QString &message) {
                player->deleteLater();
                if (reportFailure)
                    emit playerFailed(message);
                call(done, PlayOutcome::failed);
            });
            connect(player, &PlayerProcess::ended, player, &QObject::deleteLater);
            player->start();
        });
}

void SoundService::terminate(Slot slot)
{
    if (PlayerProcess *player = m_players[slot])
        player->terminate(); // it deletes itself once the process has gone
    m_players[slot] = nullptr;
}

void SoundService::setAlarmFilePath(const QString &path)
{
    if (path == m_alarmFilePath)
        return;
    m_alarmFilePath = path;
    emit alarmFilePathChanged();
}
