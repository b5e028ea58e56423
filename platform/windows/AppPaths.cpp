/*
 * Builds the data folder's path from the roaming profile and hands out the temporary folder;
 * neither function creates a folder.
 */
#include "AppPaths.h"

#include <QDir>

#include <shlobj.h>
#include <windows.h>

QString appSupportFolder()
{
    QString base;
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path)))
        base = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    // Runs after a failure too, when path may still be null, which CoTaskMemFree accepts.
    CoTaskMemFree(path);
    if (base.isEmpty())
        base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    return base + QStringLiteral("/Orlisk/Focus");
}

QString soundFolder()
{
    // The user's own temporary folder (%LOCALAPPDATA%\\Temp for an ordinary account).
    return QDir::tempPath();
}
