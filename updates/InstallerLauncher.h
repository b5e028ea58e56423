#pragma once

#include <QString>

// Starts a downloaded installer as a detached process. Implementations start the file by its full path, in
// its own folder as the working folder, without any search path and without arguments.
class InstallerLauncher
{
public:
    virtual ~InstallerLauncher() = default;
    // Empty when the installer was started; else why not (the system's error text).
    [[nodiscard]] virtual QString start(const QString &absolutePath) = 0;
};

// The system's launcher (Windows: CreateProcess with the application name given; Linux: the file executed
// by its path). One implementation file per OS.
class SystemInstallerLauncher final : public InstallerLauncher
{
public:
    [[nodiscard]] QString start(const QString &absolutePath) override;
};
