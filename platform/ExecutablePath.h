#pragma once

#include <QString>

// The full path of the running program's executable file, in the system's own form (backslashes
// on Windows); empty when it cannot be determined.
QString executablePath();
