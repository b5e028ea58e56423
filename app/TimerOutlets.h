#pragma once

#include "TimerSounds.h"
#include "WindowActivator.h"

class MainWindow;
class SoundService;

// The timer's sounds, played by the sound service. Every completion runs once, whatever the outcome:
// a phase end goes on to its page and the window even when the alarm could not be started.
class SoundServiceTimerSounds final : public TimerSounds
{
public:
    explicit SoundServiceTimerSounds(SoundService &sound) : m_sound(sound) {}
    void playChime() override;
    void playAlarm(bool gentle, bool afterWork, std::function<void()> started) override;
    void stopAlarm(std::function<void()> done) override;

private:
    SoundService &m_sound;
};

// Brings the main window forward for the timer.
class MainWindowActivator final : public WindowActivator
{
public:
    explicit MainWindowActivator(MainWindow &window) : m_window(window) {}
    void bringToFront(std::function<void()> done) override;

private:
    MainWindow &m_window;
};
