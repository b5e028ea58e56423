/*
 * Turns the calling thread's stack, up to 62 frames, into "module+offset" lines.
 */
#include "StackTrace.h"

#include "FatalHandler.h"
#include "ModuleAddress.h"

#include <windows.h>

std::optional<QString> captureStackTrace()
{
    void *frames[62];
    // Skipping one frame leaves out this function itself.
    const USHORT count = CaptureStackBackTrace(1, 62, frames, nullptr);
    if (count == 0)
        return std::nullopt;
    QString text;
    for (USHORT i = 0; i < count; ++i)
        text += QString::fromStdString(describeAddress(frames[i])) + u'\n';
    return text;
}
