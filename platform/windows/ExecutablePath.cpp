/*
 * Converts the wide path to a QString; a failed lookup gives an empty one.
 */
#include "ExecutablePath.h"

#include "ModuleFileName.h"

QString executablePath()
{
    return QString::fromStdWString(win32::moduleFileName());
}
