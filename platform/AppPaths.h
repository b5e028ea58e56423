#pragma once

#include <QString>

// The per-user folder where the program keeps its files (preferences, crash log, downloaded installers):
// %APPDATA%\Orlisk\Focus on Windows, $XDG_DATA_HOME/Orlisk/Focus (default ~/.local/share) on Linux.
// Not created here; writers create it when they first need it.
[[nodiscard]] QString appSupportFolder();
