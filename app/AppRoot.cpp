#include "AppRoot.h"

#include "PreciseTicker.h"
#include "SettingsController.h"
#include "SystemClock.h"
#include "SystemColorScheme.h"

AppRoot::AppRoot(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_settings(std::make_unique<SettingsController>(*services.store, services.sound, services.startup))
    , m_clock(std::make_unique<SystemClock>())
    , m_ticker(std::make_unique<PreciseTicker>())
    // The session log, sound and window outlets join as those services are built.
    , m_focusTimer(std::make_unique<FocusTimer>(*m_settings, *m_clock, *m_ticker, FocusTimer::Outlets{}))
{
    m_focusTimer->applySettings();
    connect(m_settings.get(), &SettingsController::settingsChanged, m_focusTimer.get(), &FocusTimer::applySettings);
    if (m_services.colorScheme)
        connect(m_services.colorScheme, &SystemColorScheme::darkChanged, this, &AppRoot::systemDarkChanged);
}

AppRoot::~AppRoot() = default;

bool AppRoot::systemDark() const
{
    return m_services.colorScheme && m_services.colorScheme->dark();
}
