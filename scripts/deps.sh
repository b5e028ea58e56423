#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# Usage: scripts/deps.sh [build|test]
set -euo pipefail

build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-declarative-dev qt6-tools-dev-tools qt6-tools-dev qt6-l10n-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick-shapes
    # The save dialog of the export, and the folder list its own implementation reads.
    qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
    # The tray icon and its menu; the X11 connection for the global shortcuts.
    qml6-module-qt-labs-platform libxcb1-dev
    libgl1-mesa-dri fonts-dejavu-core
    # The icon sizes installed beside the scalable one are rendered at build time.
    librsvg2-bin
    # The X server's idle time, for noticing that the user is away.
    libxcb-screensaver0-dev
)
test_packages=(
    qml6-module-qttest libgtest-dev libbenchmark-dev python3
    xvfb openbox xdotool imagemagick x11-utils
    mingw-w64 wine wine64 dbus-daemon
    pipewire pipewire-bin wireplumber
    # The Debian package and its checks; the Windows installer, compiled and run under Wine.
    dpkg-dev desktop-file-utils appstream lintian binutils file nsis
    # The fuzz targets: clang, and its libFuzzer and sanitizer runtimes (only recommended by clang's package).
    clang libclang-rt-dev
    x11-xkb-utils at-spi2-core python3-pyatspi
)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then
    wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
# Another package manager may hold the lock (an unattended upgrade, a second set-up): wait for it.
lock_wait=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock_wait[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
