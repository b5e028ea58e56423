#!/usr/bin/env bash
# Builds the Qt-free Win32 code and its tests with mingw-w64 and runs them under Wine via CTest.
#
#   scripts/test-windows.sh [build folder]     (default: build-windows in the repository)
#
# Installs mingw-w64 and Wine with apt-get when they are missing. Wine gets a private prefix
# inside the build folder (made on the first run, about 10 s), no display and no debug output.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-windows}"
mkdir -p "$build"
build="$(cd "$build" && pwd)"

compiler=x86_64-w64-mingw32-g++-posix
wine=/usr/lib/wine/wine64

if ! command -v "$compiler" >/dev/null || [ ! -x "$wine" ] || ! command -v wineboot >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        mingw-w64 wine wine64 cmake ninja-build
fi

export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
# No Mono or Gecko prompts: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# End this prefix's Wine server when done, so nothing is left running.
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
fi

# One Wine server and one set of Wine's own services for the whole run, started here away from
# CTest's output pipes (a service that inherited them would keep CTest waiting for their end).
wineserver -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1 || true

emulator="/usr/bin/env;-u;DISPLAY;WINEPREFIX=$WINEPREFIX;WINEDEBUG=-all;WINEDLLOVERRIDES=$WINEDLLOVERRIDES;$wine"
cmake -S "$root/tests/windows" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$emulator"
cmake --build "$build"

# The Qt side of the Windows implementation cannot be linked here (no Qt built for mingw), but
# it can be compiled: against the host's Qt headers, for syntax and types only.
qt_include=/usr/include/x86_64-linux-gnu/qt6
if [ -f "$qt_include/QtCore/QObject" ]; then
    echo "Compiling the Qt-side Windows sources (syntax only)"
    # Also the Windows branches of the file code shared with Linux (store, sound files, player input).
    for source in "$root"/platform/windows/{SingleInstanceGuard,SystemLaunchAtStartup,SystemColorScheme,SystemAwaySource,ExecutablePath,AppPaths}.cpp \
        "$root"/platform/AwayTracker.cpp \
        "$root"/time/windows/BootClock.cpp \
        "$root"/settings/PreferenceStore.cpp "$root"/sound/{ToneSynth,PcmStream}.cpp \
        "$root"/problems/windows/{StackTrace,SystemInfo}.cpp \
        "$root"/updates/windows/{SystemInstallerLauncher,SystemPublisherCheck}.cpp \
        "$root"/tray/windows/{WindowsShortcutGrabber,SystemNotifier,TrayHost}.cpp \
        "$root"/display/{DriverWarmUp,DriverWarmUpWindows}.cpp; do
        "$compiler" -std=c++20 -fsyntax-only -w \
            -I"$qt_include" -I"$qt_include/QtCore" -I"$qt_include/QtGui" -I"$qt_include/QtNetwork" \
            -I"$qt_include/QtConcurrent" \
            -I"$root/platform" -I"$root/platform/windows" -I"$root/settings" -I"$root/sound" -I"$root/time" \
            -I"$root/problems" -I"$root/problems/windows" -I"$root/updates" -I"$root/updates/windows" -I"$root/tray" -I"$root/tray/windows" -I"$root/display" \
            -I"$qt_include/QtQml" -I"$qt_include/QtQuick" \
            -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN "$source"
    done
fi

cd "$build"
ctest --output-on-failure
