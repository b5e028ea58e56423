#pragma once

#include "TimerSounds.h"
#include "WindowActivator.h"

class MainWindow;
class SettingsController;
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

// Brings the window forward at a phase end only while the setting asks for it; otherwise completes at once
// and leaves the window where it is. `window` may be null (nothing to bring forward).
class SettingsGatedActivator final : public WindowActivator
{
public:
    SettingsGatedActivator(const SettingsController &settings, WindowActivator *window)
        : m_settings(settings), m_window(window)
    {
    }
    void bringToFront(std::function<void()> done) override;

private:
    const SettingsController &m_settings;
    WindowActivator *m_window;
};
