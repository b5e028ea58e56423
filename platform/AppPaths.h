#pragma once

#include <QString>

// The per-user folder where the program keeps its files (preferences, crash log, downloaded installers):
// %APPDATA%\Orlisk\Focus on Windows, $XDG_DATA_HOME/Orlisk/Focus (default ~/.local/share) on Linux.
// Not created here; writers create it when they first need it.
[[nodiscard]] QString appSupportFolder();

// The per-user folder where the generated sound files are kept, created when missing; empty when it
// cannot be had (the program then plays nothing of its own). Windows: the user's temporary folder.
// Linux: $XDG_CACHE_HOME/Orlisk/Focus/sounds (default ~/.cache), made with mode 0700 and used only
// while it is a real folder (not a link) of this user's that nobody else may write to.
[[nodiscard]] QString soundFolder();
