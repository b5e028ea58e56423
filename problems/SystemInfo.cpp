/*
 * Cuts a version such as "1.4.2+77" to "1.4.2" and trims blanks.
 */
#include "SystemInfo.h"

QString versionWithoutBuild(const QString &productVersion)
{
    const qsizetype plus = productVersion.indexOf(u'+');
    return (plus < 0 ? productVersion : productVersion.left(plus)).trimmed();
}
