/*
 * Starts the installer as a process that outlives the app, with no arguments and its own folder as
 * working directory. An empty result means it started; otherwise the text says why not.
 */
#include "InstallerLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString SystemInstallerLauncher::start(const QString &absolutePath)
{
    const QFileInfo file(absolutePath);
    if (!file.isAbsolute())
        return QStringLiteral("the installer's path is not absolute: %1").arg(absolutePath);
    // An absolute program path is executed as it is: no search path is consulted.
    QProcess process;
    process.setProgram(file.absoluteFilePath());
    process.setArguments({});
    process.setWorkingDirectory(file.absolutePath());
    // With the null device on all three streams, the installer neither reads from nor writes to
    // the app's terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        return process.errorString();
    return {};
}
