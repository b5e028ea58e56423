/*
 * Turns forward slashes into backslashes first, because startInstaller refuses a path such as
 * "C:/a.exe".
 */
#include "InstallerLauncher.h"

#include "InstallerStart.h"

#include <QDir>

QString SystemInstallerLauncher::start(const QString &absolutePath)
{
    return QString::fromStdWString(startInstaller(QDir::toNativeSeparators(absolutePath).toStdWString()));
}
