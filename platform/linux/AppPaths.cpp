/*
 * Builds the program's per-user folders from the XDG variables, falling back to the home folder
 * when a variable is unset or relative. Only the sound folder is created, and its path is returned
 * after its last component passes an ownership and permission check.
 */
#include "AppPaths.h"

#include "PlatformLog.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString appSupportFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Orlisk/Focus");
}

QString soundFolder()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    base = QDir::cleanPath(base);
    if (!QDir().mkpath(base)) {
        qCWarning(lcPlatform) << "cannot create the cache folder" << base;
        return {};
    }
    QString path = base;
    // Every folder this makes is closed to others; folders that exist are left as they are.
    for (const QString &part : {QStringLiteral("Orlisk"), QStringLiteral("Focus"), QStringLiteral("sounds")}) {
        path += QLatin1Char('/') + part;
        // An existing entry of any kind passes here, even a file or a link; for the last component
        // the check after the loop decides.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            qCWarning(lcPlatform) << "cannot create the sound folder" << path << ":" << std::strerror(errno);
            return {};
        }
    }
    struct stat info {};
    // lstat looks at the entry itself, so a link fails S_ISDIR even when it points to a proper
    // folder. Mode 0755 passes, 0775 does not.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        qCWarning(lcPlatform) << "the sound folder" << path
                              << "is not a folder of this user's that only this user may write to; no sound files are made";
        return {};
    }
    return path;
}
