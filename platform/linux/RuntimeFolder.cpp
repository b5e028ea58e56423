/*
 * Finds or makes a folder closed to other users by testing owner, type and mode bits; both public
 * functions use the same test, and nothing is cached between calls.
 */
#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrivateDirectory(const QByteArray &path, bool followLinks)
{
    struct stat info {};
    const int result = followLinks ? ::stat(path.constData(), &info) : ::lstat(path.constData(), &info);
    // Any group or other bit fails: 0700 & 0077 is 0, while 0750 & 0077 leaves 0050.
    return result == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace

bool isPrivateFolder(const QString &path)
{
    return !path.isEmpty() && isPrivateDirectory(QFile::encodeName(path), true);
}

QString privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)
        && isPrivateDirectory(QFile::encodeName(runtime), true))
        return QDir::cleanPath(runtime);

    const QString fallback = QDir::tempPath() + QStringLiteral("/orlisk-focus-")
        + QString::number(::geteuid());
    // The result of mkdir is ignored because the check below covers a new folder and an existing
    // one alike.
    const QByteArray encoded = QFile::encodeName(fallback);
    ::mkdir(encoded.constData(), 0700); // fails harmlessly when it exists; checked next
    // Not followed through a link: someone else's link could point it anywhere.
    if (isPrivateDirectory(encoded, false))
        return fallback;
    return {};
}
