/*
 * Supplies the Linux version texts and names; the two version texts are built on the first call,
 * kept in function-local statics and returned from there afterwards.
 */
#include "SystemInfo.h"

#include <QSysInfo>

QString appVersion()
{
    static const QString version = versionWithoutBuild(QStringLiteral(ORLISK_VERSION));
    return version;
}

QString osVersionText()
{
    static const QString text = QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + QSysInfo::kernelVersion();
    return text;
}

QString osLabel()
{
    return QStringLiteral("linux");
}

QString systemName()
{
    return QStringLiteral("Linux");
}
