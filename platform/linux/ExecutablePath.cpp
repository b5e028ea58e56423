/*
 * Asks Qt once the application object exists; before that, resolves the link /proc/self/exe.
 */
#include "ExecutablePath.h"

#include <QCoreApplication>
#include <QFileInfo>

QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
