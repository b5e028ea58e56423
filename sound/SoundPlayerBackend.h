#pragma once

#include "PcmStream.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// How to start one player process: the program, its arguments (each passed as its own argument,
// never through a shell), and what the program reads on its standard input (none: nothing, the
// input is closed).
struct PlayerCommand
{
    QString program;
    QStringList arguments;
    std::shared_ptr<PcmStream> input;
};

// Turns a WAV file into the player process that plays it, one way per operating system.
// The methods may be called from a worker thread and may read the file; none means the file
// cannot be played (nothing will sound), which is not an error.
class SoundPlayerBackend
{
public:
    virtual ~SoundPlayerBackend() = default;

    // Plays the file over and over until the process is killed; the process never ends by itself.
    // `volume` 0..1. `gentle`: starts at 12 % of the volume and rises to it over 10 seconds along
    // 0.12 + 0.88 × (i / 25)², one step every 400 ms.
    [[nodiscard]] virtual std::optional<PlayerCommand> loopCommand(const QString &wavPath, double volume,
                                                                   bool gentle) const = 0;
    // Plays the file once at `level` (0..1) and ends.
    [[nodiscard]] virtual std::optional<PlayerCommand> oneShotCommand(const QString &wavPath, double level) const = 0;
    // Plays the file once at the level a new player process starts with, and ends.
    [[nodiscard]] virtual std::optional<PlayerCommand> previewCommand(const QString &wavPath) const = 0;
    // The same three for a sound held in memory instead of a file (the program renders it when its file
    // cannot be made). None by default: a back end whose player reads only files cannot play it.
    [[nodiscard]] virtual std::optional<PlayerCommand> loopFromMemory(std::shared_ptr<const PcmClip> /*clip*/,
                                                                      double /*volume*/, bool /*gentle*/) const
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<PlayerCommand> oneShotFromMemory(std::shared_ptr<const PcmClip> /*clip*/,
                                                                         double /*level*/) const
    {
        return std::nullopt;
    }
    [[nodiscard]] virtual std::optional<PlayerCommand> previewFromMemory(std::shared_ptr<const PcmClip> /*clip*/) const
    {
        return std::nullopt;
    }
    // System sound files to ring instead of the alarm tone when its file could not be made, in the
    // order they are tried; `afterWork` picks the set for the end of a work phase.
    [[nodiscard]] virtual QStringList fallbackAlarmFiles(bool afterWork) const = 0;
};

// The back end of the operating system the program was built for (one implementation file per OS).
[[nodiscard]] std::unique_ptr<SoundPlayerBackend> createSystemPlayerBackend();
