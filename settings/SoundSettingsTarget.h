#pragma once

#include <functional>

// What the settings controller hands to the sound service when settings load or change.
class SoundSettingsTarget
{
public:
    virtual ~SoundSettingsTarget() = default;
    // Volume 0 (silent) to 1 (full); applied to the next sound played.
    virtual void setVolume(double volume) = 0;
    // Makes the tone's sound file ready (index clamped to the valid range); never fails.
    // `done` is called once the file is ready, or once preparing it has failed.
    virtual void setAlarmTone(int index, std::function<void()> done) = 0;
};
