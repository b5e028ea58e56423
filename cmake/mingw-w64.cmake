# Cross-compiling the Qt-free Win32 code for 64-bit Windows with mingw-w64, on Debian.
#
# The posix-thread variant of the compiler is the one with std::thread and std::mutex; executables
# are linked statically so that they run under Wine (or on Windows) without the compiler's DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORLISK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORLISK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORLISK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORLISK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORLISK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests run through Wine unless the caller names another emulator (scripts/test-windows.sh names
# one with a private prefix and quiet, display-less settings).
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(ORLISK_WINE NAMES wine64 wine PATHS /usr/lib/wine)
    if(ORLISK_WINE)
        set(CMAKE_CROSSCOMPILING_EMULATOR ${ORLISK_WINE})
    endif()
endif()
