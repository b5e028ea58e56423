#!/usr/bin/env bash
# Makes the Debian package from a build folder and checks it:
#   - every file it installs lies under /usr, the executable is stripped and searches no folder of its own;
#   - desktop-file-validate and appstreamcli validate pass on the installed desktop entry and metadata;
#   - lintian reports no error;
#   - unpacked into a throw-away root, it starts under Xvfb from there and renders its first frame, with its
#     QML modules and platform plugin found in the packages it depends on and nothing loaded from the source or
#     build tree; every package named by hand in its dependencies is one that the program loads; the window's
#     class is the desktop entry's StartupWMClass; a second launch of the installed executable hands over to the
#     first and ends with code 0.
#
#   scripts/test-package.sh [build folder]      (default: build-release; the folder must be built)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
work="$(mktemp -d)"
app_pid="" xvfb_pid="" host_pid="" bus_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "test-package: $*" >&2; exit 1; }

echo "-- making the package"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=("$build"/packages/*.deb)
[ ${#deb[@]} -eq 1 ] && [ -f "${deb[0]}" ] || fail "expected one package in $build/packages"
deb="${deb[0]}"
echo "   $(basename "$deb")"

echo "-- its files"
outside=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v -E '^\./(usr/.*)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
pkgroot="$work/root"
dpkg-deb -x "$deb" "$pkgroot"
exe="$pkgroot/usr/bin/OrliskFocus"
[ -x "$exe" ] || fail "no executable usr/bin/OrliskFocus"
file -b "$exe" | grep -q ', stripped' || fail "the executable is not stripped: $(file -b "$exe")"
if readelf -d "$exe" | grep -q -E 'RPATH|RUNPATH'; then fail "the executable has a library search path"; fi
app_id=$(basename "$pkgroot"/usr/share/applications/*.desktop .desktop)
for icon in scalable/apps/$app_id.svg 16x16/apps/$app_id.png 48x48/apps/$app_id.png 256x256/apps/$app_id.png; do
    [ -s "$pkgroot/usr/share/icons/hicolor/$icon" ] || fail "missing icon $icon"
done
[ -s "$pkgroot/usr/share/doc/orlisk-focus/copyright" ] || fail "no copyright file"
gzip -t "$pkgroot/usr/share/doc/orlisk-focus/changelog.gz" || fail "no changelog"

echo "-- desktop-file-validate, appstreamcli validate"
desktop-file-validate "$pkgroot/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$pkgroot/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$pkgroot/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metadata does not launch $app_id.desktop"

echo "-- lintian"
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

echo "-- the unpacked program under Xvfb"
home="$work/home"
mkdir -p "$home/run" && chmod 700 "$home/run"
# A home whose first-run guide has been seen: the program opens on its home screen, which imports every QML module
# the program uses (the guide before it needs fewer).
mkdir -p "$home/data/Orlisk/Focus"
printf '{"seenGuide":true}\n' >"$home/data/Orlisk/Focus/preferences.json"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(cat "$work/display")"

# A desktop with a tray: a session bus of its own with a tray host (the tray test's watcher), so that the
# program shows its tray icon and loads what that needs.
tray_host="$build/tests/tray/tst_tray"
[ -x "$tray_host" ] || fail "no tray host at $tray_host (build the tests)"
bus_address=$(dbus-daemon --session --fork --print-address=1 --print-pid=4 4>"$work/bus.pid")
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS="$bus_address" QT_QPA_PLATFORM=offscreen "$tray_host" --status-notifier-watcher \
    >/dev/null 2>&1 &
host_pid=$!
for _ in $(seq 100); do
    DBUS_SESSION_BUS_ADDRESS="$bus_address" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null |
        grep -q 'boolean true' && break
    sleep 0.05
done

app=(env -C "$home" -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config"
     XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" DISPLAY="$display" QT_QPA_PLATFORM=xcb LANG=C.UTF-8
     DBUS_SESSION_BUS_ADDRESS="$bus_address")
"${app[@]}" QML_IMPORT_TRACE=1 QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true" "$exe" \
    >"$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do
    grep -q -i 'frame rendered' "$work/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
done
if ! grep -q -i 'frame rendered' "$work/app.log"; then
    grep -v -E 'QQmlImport|qt.scenegraph' "$work/app.log" | tail -20 >&2
    fail "no first frame within 15 s"
fi
# What the first frame does not show (the tray icon, the other pages, the sheets) is built after it: wait
# until no further QML module has been read for a second (at most 15 s).
modules_read() { grep -c 'qmldir' "$work/app.log" || true; }
read_before=$(modules_read)
still=0
for _ in $(seq 300); do
    sleep 0.05
    read_now=$(modules_read)
    if [ "$read_now" = "$read_before" ]; then
        still=$((still + 1))
        [ "$still" -ge 20 ] && break
    else
        still=0
        read_before=$read_now
    fi
done
pid=$app_pid
grep -o '/[^ ]*' "/proc/$pid/maps" | sort -u >"$work/mapped"
grep -oE '"?/usr/lib/[^" ]*/qt6/qml/[^" ]*qmldir' "$work/app.log" | tr -d '"' | sort -u >"$work/qmldirs"
[ -s "$work/qmldirs" ] || fail "no QML module was read from the system"

if grep -E "^($root|$build)/" "$work/mapped" "$work/qmldirs" >&2; then
    fail "files loaded from the source or build tree"
fi
if grep -E 'module "[^"]*" is not installed|plugin cannot be loaded' "$work/app.log" >&2; then
    fail "a QML module was not found"
fi

# Which packages the program loaded: its QML modules and its platform plugin must be dependencies of the package;
# other plugins (themes, input methods, image formats) are ones Qt takes when they happen to be installed.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ *//; s/ .*//')
owner() { dpkg -S "$1" 2>/dev/null | head -n1 | cut -d: -f1; }
loaded=""
while read -r path; do
    package=$(owner "$path")
    [ -n "$package" ] || fail "$path belongs to no package"
    grep -qx "$package" <<<"$depends" || fail "$path comes from $package, which the package does not depend on"
    loaded+="$package"$'\n'
done < <(cat "$work/qmldirs"; grep -E '/qt6/plugins/platforms/' "$work/mapped")
# Every package named by hand is one the program loads, but for the export's save dialog and the folder list
# model its own implementation reads, which are loaded when the dialog first opens.
on_demand=$'qml6-module-qtquick-dialogs\nqml6-module-qt-labs-folderlistmodel'
hand=$(grep -oE 'qml6-module-[a-z0-9-]+|qt6-[a-z0-9-]+' <<<"$(dpkg-deb -f "$deb" Depends)" | sort -u)
for package in $hand; do
    grep -qx "$package" <<<"$on_demand" && continue
    grep -qx "$package" <<<"$loaded" || fail "$package is a dependency that the program does not load"
done
echo "   loaded from: $(sort -u <<<"$loaded" | tr '\n' ' ')"

# The window's class names the desktop entry.
wm_class=$(grep '^StartupWMClass=' "$pkgroot/usr/share/applications/$app_id.desktop" | cut -d= -f2)
window=$(DISPLAY="$display" timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) ||
    fail "no window of the program"
DISPLAY="$display" xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" ||
    fail "window class $(DISPLAY="$display" xprop -id "$window" WM_CLASS) is not StartupWMClass=$wm_class"

# A second launch of the installed executable hands over to the first and ends.
status=0
timeout 20 "${app[@]}" "$exe" >"$work/second.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/second.log" >&2; fail "the second launch ended with $status"; }
kill -0 "$pid" 2>/dev/null || fail "the first instance ended on a second launch"
echo "-- package checks passed"
