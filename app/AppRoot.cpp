#include "AppRoot.h"

#include "SettingsController.h"
#include "SystemColorScheme.h"

AppRoot::AppRoot(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_settings(std::make_unique<SettingsController>(*services.store, services.sound, services.startup))
{
    if (m_services.colorScheme)
        connect(m_services.colorScheme, &SystemColorScheme::darkChanged, this, &AppRoot::systemDarkChanged);
}

AppRoot::~AppRoot() = default;

bool AppRoot::systemDark() const
{
    return m_services.colorScheme && m_services.colorScheme->dark();
}
