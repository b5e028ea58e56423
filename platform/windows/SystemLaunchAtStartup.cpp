/*
 * Ties the launch-at-startup setting to the registry functions in their default location, storing
 * the executable's path with native separators and adding the quotes only when the value is
 * written.
 */
#include "SystemLaunchAtStartup.h"

#include "RunValue.h"

#include <QDir>

SystemLaunchAtStartup::SystemLaunchAtStartup(QString executablePath, QString autostartFolder)
    : m_executablePath(QDir::toNativeSeparators(executablePath))
    , m_autostartFolder(std::move(autostartFolder))
{
}

bool SystemLaunchAtStartup::isRunValuePresent()
{
    return win32::isRunValuePresent();
}

void SystemLaunchAtStartup::writeRunValue()
{
    win32::writeRunValue(win32::quotedExecutablePath(m_executablePath.toStdWString()));
}

void SystemLaunchAtStartup::deleteRunValue()
{
    win32::deleteRunValue();
}
