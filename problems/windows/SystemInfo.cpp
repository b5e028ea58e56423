/*
 * Supplies the Windows version texts and names; appVersion reads the running executable's version
 * resource once, and both version texts stay in function-local statics.
 */
#include "SystemInfo.h"

#include "VersionResource.h"

#include <QSysInfo>

QString appVersion()
{
    static const QString version = versionWithoutBuild(QString::fromStdWString(runningProductVersion()));
    return version;
}

QString osVersionText()
{
    static const QString text = QSysInfo::prettyProductName() + QStringLiteral(", build ") + QSysInfo::kernelVersion();
    return text;
}

QString osLabel()
{
    return QStringLiteral("windows");
}

QString systemName()
{
    return QStringLiteral("Windows");
}
