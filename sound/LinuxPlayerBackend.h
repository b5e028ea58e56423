#pragma once

#include "SoundPlayerBackend.h"

// Plays through the desktop's own command-line player: pw-play (PipeWire), paplay (PulseAudio) or
// aplay (ALSA). The program decodes the WAV itself and writes raw 16-bit samples to the player's
// standard input, already scaled to the level, so all three players behave alike:
// - a one-shot or preview is the file once, then end of input: the player ends when it has played it;
// - an alarm repeats the file without end, gap and tail included, so the player runs until it is
//   killed; killing it stops the sound at once;
// - a gentle alarm's gain follows the same 400 ms steps as on Windows, counted in samples, so the
//   ramp keeps time with what is heard.
// The file is passed to no shell and appears on no command line. A sound held in memory plays the same way.
class LinuxPlayerBackend final : public SoundPlayerBackend
{
public:
    enum class Player { pwPlay, paplay, aplay };

    LinuxPlayerBackend(Player player, QString program);

    // The first of pw-play, paplay and aplay found in `searchPaths` (by default the PATH). With none
    // found it keeps the bare name "pw-play", so that starting a player fails and says so.
    [[nodiscard]] static std::unique_ptr<LinuxPlayerBackend> locate(const QStringList &searchPaths = {});

    // The player's arguments for raw signed 16-bit little-endian input on standard input.
    [[nodiscard]] QStringList arguments(int sampleRate, int channels) const;

    [[nodiscard]] Player player() const { return m_player; }
    [[nodiscard]] QString program() const { return m_program; }

    std::optional<PlayerCommand> loopCommand(const QString &wavPath, double volume, bool gentle) const override;
    std::optional<PlayerCommand> oneShotCommand(const QString &wavPath, double level) const override;
    std::optional<PlayerCommand> previewCommand(const QString &wavPath) const override;
    std::optional<PlayerCommand> loopFromMemory(std::shared_ptr<const PcmClip> clip, double volume,
                                                bool gentle) const override;
    std::optional<PlayerCommand> oneShotFromMemory(std::shared_ptr<const PcmClip> clip, double level) const override;
    std::optional<PlayerCommand> previewFromMemory(std::shared_ptr<const PcmClip> clip) const override;
    // None: a Linux desktop has no standard set of alarm WAV files.
    QStringList fallbackAlarmFiles(bool afterWork) const override;

private:
    [[nodiscard]] std::optional<PlayerCommand> commandFor(const QString &wavPath, double level, PcmStream::Mode mode,
                                                          bool gentle) const;
    [[nodiscard]] std::optional<PlayerCommand> commandFor(std::shared_ptr<const PcmClip> clip, double level,
                                                          PcmStream::Mode mode, bool gentle) const;

    Player m_player;
    QString m_program;
};
