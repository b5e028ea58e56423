#pragma once

#include "SoundPlayerBackend.h"

#include <cstdint>

// Plays through a hidden Windows PowerShell: the script loads the WAV into the .NET sound player and
// sets the output level with winmm.dll's waveOutSetVolume. The program is started with exactly five
// arguments, "-NoProfile", "-WindowStyle", "Hidden", "-EncodedCommand" and the script in the encoded form
// (PowerShellEncoding.h), so that it reaches PowerShell unchanged; nothing is written to or read from it.
// Pure text: it builds on every OS, and its scripts are tested everywhere.
class PowerShellPlayerBackend final : public SoundPlayerBackend
{
public:
    // `program`: the PowerShell executable; by default defaultProgram().
    explicit PowerShellPlayerBackend(QString program = defaultProgram());

    // %SystemRoot%\System32\WindowsPowerShell\v1.0\powershell.exe, by absolute path so that no
    // search of the working folder or PATH can substitute another program. C:\Windows when
    // SystemRoot is unset.
    [[nodiscard]] static QString defaultProgram();

    // The level for waveOutSetVolume: v = trunc(volume × 65535) clamped to 0..65535 (NaN gives 0),
    // the same v for the left channel (low half) and the right channel (high half): v × 65536 + v.
    [[nodiscard]] static std::uint32_t volumeLevel(double volume);
    // The shortest decimal text that reads back as `volume`, with ".0" on whole numbers: "1.0", "0.35".
    [[nodiscard]] static QString volumeText(double volume);
    // `text` as a PowerShell single-quoted string literal, quotes included. Inside it nothing expands
    // ($, backticks); every single-quote character, which for PowerShell includes U+2018..U+201B, is
    // doubled, so the literal's value is exactly `text`.
    [[nodiscard]] static QString quoted(const QString &text);

    [[nodiscard]] static QString loopScript(const QString &wavPath, double volume, bool gentle);
    [[nodiscard]] static QString oneShotScript(const QString &wavPath, double level);
    [[nodiscard]] static QString previewScript(const QString &wavPath);

    // The script as the argument that follows "-EncodedCommand": Base64 of its UTF-16LE code units.
    [[nodiscard]] static QString encodedScript(const QString &script);

    [[nodiscard]] QString program() const { return m_program; }
    [[nodiscard]] PlayerCommand command(const QString &script) const;

    std::optional<PlayerCommand> loopCommand(const QString &wavPath, double volume, bool gentle) const override;
    std::optional<PlayerCommand> oneShotCommand(const QString &wavPath, double level) const override;
    std::optional<PlayerCommand> previewCommand(const QString &wavPath) const override;
    // After work: Ring05, Ring08, Ring01, Alarm01; after a break: Ring02, Ring06, chimes
    // (all .wav in C:\Windows\Media).
    QStringList fallbackAlarmFiles(bool afterWork) const override;

private:
    QString m_program;
};
