#pragma once

#include <functional>

// The sounds the focus timer asks for. Every completion callback runs exactly once, also when the sound
// could not be played (the sound side reports its own failures), and on the caller's thread.
class TimerSounds
{
public:
    virtual ~TimerSounds() = default;
    // A soft one-shot chime; not waited for.
    virtual void playChime() = 0;
    // The looping end-of-phase alarm, ringing until `stopAlarm`. `gentle`: it starts quiet and rises;
    // `afterWork`: the phase that ended was work. `started` runs once the player has been started.
    virtual void playAlarm(bool gentle, bool afterWork, std::function<void()> started) = 0;
    // Stops a ringing alarm (nothing when none rings); `done` runs once it is silent.
    virtual void stopAlarm(std::function<void()> done) = 0;
};
