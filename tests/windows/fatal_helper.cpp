// Installs the fatal handler with its log at the path given, then meets the problem named: "access" writes
// through a null pointer, "abort" calls abort(). Started by tst_fatal_handler.
#include "FatalHandler.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    // No error dialog of the system's.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    fatal::setFixedLines("version : 9.8.7\nwindows : Test Windows 1\n");
    fatal::setLogPath(argv[2]);
    fatal::installHandler();
    if (std::strcmp(argv[1], "access") == 0) {
        volatile int *nowhere = nullptr;
        *nowhere = 1;
    }
    if (std::strcmp(argv[1], "abort") == 0)
        std::abort();
    if (std::strcmp(argv[1], "recorded") == 0) {
        fatal::markRecorded(); // a problem already in the log: the abort writes nothing more
        std::abort();
    }
    return 3;
}
