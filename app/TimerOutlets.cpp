/*
 * Adapters that carry the timer's requests to the sound service and the main window and pass its
 * completions along.
 */
#include "TimerOutlets.h"

#include "MainWindow.h"
#include "SettingsController.h"
#include "SoundService.h"

void SoundServiceTimerSounds::playChime()
{
    m_sound.playChime();
}

void SoundServiceTimerSounds::playAlarm(bool gentle, bool afterWork, std::function<void()> started)
{
    // The outcome is ignored, so `started` runs for a failed start too; it is tested first because
    // calling an empty function throws.
    m_sound.playAlarm(gentle, afterWork, [started = std::move(started)](SoundService::PlayOutcome) {
        if (started)
            started();
    });
}

void SoundServiceTimerSounds::stopAlarm(std::function<void()> done)
{
    m_sound.stopAlarm(std::move(done));
}

void MainWindowActivator::bringToFront(std::function<void()> done)
{
    m_window.bringToFront(std::move(done));
}

void SettingsGatedActivator::bringToFront(std::function<void()> done)
{
    if (m_window && m_settings.settings().raiseOnPhaseEnd()) {
        m_window->bringToFront(std::move(done));
        return;
    }
    if (done)
        done();
}
