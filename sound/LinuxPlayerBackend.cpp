/*
 * Chooses a command-line player and builds the command that feeds it sound; no process is started
 * here. The public command methods differ only in level, mode and gentleness and all end in the
 * `commandFor` that takes a clip; those given a path load the file into a clip first. That method
 * pairs the player's arguments with a fresh PcmStream. Raw samples carry no header, so the
 * arguments and the stream must describe the same clip, or the sound would play at the wrong speed
 * or as noise.
 */
#include "LinuxPlayerBackend.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// Larger files are not ours and are not played (the largest generated file is 397 kB).
constexpr qint64 maxWavBytes = 1024 * 1024;

struct PlayerName
{
    LinuxPlayerBackend::Player player;
    const char *name;
};

// The order is the preference: `locate` takes the first one installed.
constexpr PlayerName playerNames[] = {
    {LinuxPlayerBackend::Player::pwPlay, "pw-play"},
    {LinuxPlayerBackend::Player::paplay, "paplay"},
    {LinuxPlayerBackend::Player::aplay, "aplay"},
};

} // namespace

LinuxPlayerBackend::LinuxPlayerBackend(Player player, QString program)
    : m_player(player)
    , m_program(std::move(program))
{
}

std::unique_ptr<LinuxPlayerBackend> LinuxPlayerBackend::locate(const QStringList &searchPaths)
{
    for (const auto &[player, name] : playerNames) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name), searchPaths);
        if (!found.isEmpty())
            return std::make_unique<LinuxPlayerBackend>(player, found);
    }
    return std::make_unique<LinuxPlayerBackend>(Player::pwPlay, QStringLiteral("pw-play"));
}

// Each player spells the same format its own way. For 44100 Hz stereo, paplay gets "--rate=44100"
// and "--channels=2" as single arguments, while aplay gets "-r", "44100", "-c", "2" as separate
// ones. The closing "-" names standard input; paplay reads it when no file is given.
QStringList LinuxPlayerBackend::arguments(int sampleRate, int channels) const
{
    const QString rate = QString::number(sampleRate);
    const QString count = QString::number(channels);
    switch (m_player) {
    case Player::pwPlay:
        return {QStringLiteral("--rate"), rate, QStringLiteral("--channels"), count, QStringLiteral("--format"),
                QStringLiteral("s16"), QStringLiteral("-")};
    case Player::paplay:
        return {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--rate=") + rate,
                QStringLiteral("--channels=") + count};
    // aplay's arguments stand after the switch, so every path through the function returns a list.
    case Player::aplay:
        break;
    }
    return {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-f"),
            QStringLiteral("S16_LE"), QStringLiteral("-r"), rate, QStringLiteral("-c"), count, QStringLiteral("-")};
}

std::optional<PlayerCommand> LinuxPlayerBackend::commandFor(const QString &wavPath, double level,
                                                            PcmStream::Mode mode, bool gentle) const
{
    // The whole file is read now, so changing or deleting it later does not affect a command
    // already built.
    auto clip = PcmClip::fromWavFile(wavPath, maxWavBytes);
    if (!clip)
        return std::nullopt;
    return commandFor(std::make_shared<const PcmClip>(std::move(*clip)), level, mode, gentle);
}

std::optional<PlayerCommand> LinuxPlayerBackend::commandFor(std::shared_ptr<const PcmClip> clip, double level,
                                                            PcmStream::Mode mode, bool gentle) const
{
    // What PcmClip::fromWav gives: at least one frame, 1..8 channels.
    if (!clip || clip->channels < 1 || clip->channels > 8 || clip->sampleRate < 1 || clip->frameCount() == 0)
        return std::nullopt;
    // Built before the next step, which moves `clip` away and leaves it null.
    PlayerCommand command{m_program, arguments(clip->sampleRate, clip->channels), nullptr};
    // The stream shares ownership of the clip, so the caller may drop its own pointer. A stream
    // remembers its position, so each command gets a new one that starts at frame 0.
    command.input = std::make_shared<PcmStream>(std::move(clip), level, mode, gentle);
    return command;
}

std::optional<PlayerCommand> LinuxPlayerBackend::loopCommand(const QString &wavPath, double volume, bool gentle) const
{
    return commandFor(wavPath, volume, PcmStream::Mode::loop, gentle);
}

// Not gentle: a sound shorter than 400 ms would otherwise be heard at 12 % of its level
// throughout.
std::optional<PlayerCommand> LinuxPlayerBackend::oneShotCommand(const QString &wavPath, double level) const
{
    return commandFor(wavPath, level, PcmStream::Mode::once, false);
}

// Plays at the full level, since no volume is passed in.
std::optional<PlayerCommand> LinuxPlayerBackend::previewCommand(const QString &wavPath) const
{
    return commandFor(wavPath, 1.0, PcmStream::Mode::once, false);
}

// A null clip gives no command, through the check in `commandFor`; the same holds for the other
// methods that take a clip.
std::optional<PlayerCommand> LinuxPlayerBackend::loopFromMemory(std::shared_ptr<const PcmClip> clip, double volume,
                                                                bool gentle) const
{
    return commandFor(std::move(clip), volume, PcmStream::Mode::loop, gentle);
}

std::optional<PlayerCommand> LinuxPlayerBackend::oneShotFromMemory(std::shared_ptr<const PcmClip> clip,
                                                                   double level) const
{
    return commandFor(std::move(clip), level, PcmStream::Mode::once, false);
}

std::optional<PlayerCommand> LinuxPlayerBackend::previewFromMemory(std::shared_ptr<const PcmClip> clip) const
{
    return commandFor(std::move(clip), 1.0, PcmStream::Mode::once, false);
}

QStringList LinuxPlayerBackend::fallbackAlarmFiles(bool) const
{
    return {};
}
