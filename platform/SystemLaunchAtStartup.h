#pragma once

#include "LaunchAtStartup.h"

#include <QString>

// Starting the program at sign-in with the system's own means. Windows: the value
// "SessionManager" under HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Run, REG_SZ,
// the quoted executable path. Linux: the XDG autostart entry "orlisk-focus.desktop", whose Exec
// line runs the executable path, quoted as desktop entries require.
// Present means the entry exists, whatever it holds (another tool may have made it).
class SystemLaunchAtStartup final : public LaunchAtStartup
{
public:
    // `executablePath`: what the entry starts, normally executablePath().
    // `autostartFolder` (Linux only; ignored on Windows): the folder of the autostart entry;
    // empty means the desktop's own, $XDG_CONFIG_HOME/autostart or ~/.config/autostart.
    explicit SystemLaunchAtStartup(QString executablePath, QString autostartFolder = {});

    bool isRunValuePresent() override;
    void writeRunValue() override;
    void deleteRunValue() override;

private:
    QString m_executablePath;
    QString m_autostartFolder;
};
