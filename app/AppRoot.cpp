#include "AppRoot.h"

#include "PreciseTicker.h"
#include "SettingsController.h"
#include "SteadyClock.h"
#include "SystemClock.h"
#include "SystemColorScheme.h"
#include "TimerOutlets.h"

AppRoot::AppRoot(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_settings(std::make_unique<SettingsController>(*services.store, services.sound, services.startup))
    , m_clock(std::make_unique<SystemClock>())
    , m_steadyClock(std::make_unique<BootClock>())
    , m_ticker(std::make_unique<PreciseTicker>())
    , m_timerSounds(services.sound ? std::make_unique<SoundServiceTimerSounds>(*services.sound) : nullptr)
    , m_sessionLog(std::make_unique<SessionLog>(*services.store, *m_clock))
    , m_focusTimer(std::make_unique<FocusTimer>(
          *m_settings, *m_clock, *m_steadyClock, *m_ticker,
          FocusTimer::Outlets{.recorder = m_sessionLog.get(), .sounds = m_timerSounds.get(), .window = services.window}))
{
    m_focusTimer->applySettings();
    connect(m_settings.get(), &SettingsController::settingsChanged, m_focusTimer.get(), &FocusTimer::applySettings);
    // The log reloads when the timer's count of stored records moved.
    m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount());
    connect(m_focusTimer.get(), &FocusTimer::changed, m_sessionLog.get(),
            [this] { m_sessionLog->syncWithTimer(m_focusTimer->savedRecordCount()); });
    if (m_services.colorScheme)
        connect(m_services.colorScheme, &SystemColorScheme::darkChanged, this, &AppRoot::systemDarkChanged);
}

AppRoot::~AppRoot() = default;

bool AppRoot::systemDark() const
{
    return m_services.colorScheme && m_services.colorScheme->dark();
}
