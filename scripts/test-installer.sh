#!/usr/bin/env bash
# Compiles the Windows installer (packaging/windows/OrliskFocus.nsi) with makensis around stand-in payloads laid
# out like windeployqt's output, and runs it silently under Wine in a temporary prefix:
#   - an install: the files, the Start-menu shortcut to the program, the uninstall entry;
#   - an upgrade over an older version: the older version's files gone, the user's data and Run value kept;
#   - a folder that holds other files is refused;
#   - while the program runs (its lock held), the installer and the uninstaller change nothing;
#   - the uninstaller: files, shortcut, uninstall entry and Run value gone, the data kept; with /REMOVEDATA the
#     data folder goes too.
# The shortcut's AppUserModelID is not kept by Wine: that one is checked on Windows only.
#
#   scripts/test-installer.sh [build folder of scripts/test-windows.sh]   (default: build-windows)
#
# The stand-in of the program is tst_app_resources.exe from that folder: it carries the program's icon, manifest
# and version resource. KEEP_WORK=1 keeps the temporary prefix and the installers of a failed run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-windows}" && pwd)"
standin="$build/tst_app_resources.exe"
[ -f "$standin" ] || { echo "test-installer: no $standin (run scripts/test-windows.sh first)" >&2; exit 1; }
version=$(sed -n -E 's/^project\(OrliskFocus VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
app_id=com.orlisk.Focus

work="$(mktemp -d)"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries on the Linux desktop for the shortcuts made in the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
trap 'wineserver -k >/dev/null 2>&1 || true; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
fail() {
    echo "test-installer: $*" >&2
    [ -z "${KEEP_WORK:-}" ] || echo "test-installer: the prefix and installers are kept in $work" >&2
    exit 1
}

# Two versions of the payload: an older one with a library the newer one no longer has.
make_payload() { # folder, extra file
    mkdir -p "$1/platforms" "$1/qml/QtQuick/Controls" "$1/translations"
    cp "$standin" "$1/OrliskFocus.exe"
    for file in Qt6Core.dll Qt6Gui.dll Qt6Qml.dll Qt6Quick.dll platforms/qwindows.dll qml/QtQuick/qmldir \
        qml/QtQuick/Controls/qmldir translations/qt_fr.qm "$2"; do
        echo "$file" >"$1/$file"
    done
}
make_payload "$work/payload-old" Qt6Old.dll
make_payload "$work/payload-new" Qt6Network.dll
compile() { # version, payload, output
    makensis -V2 -WX "-DVERSION=$1" "-DAPP_ID=$app_id" -DSITE_URL=https://orlisk.com "-DPAYLOAD=$2" \
        "-DICON=$root/app/windows/OrliskFocus.ico" "-DOUTFILE=$3" "$root/packaging/windows/OrliskFocus.nsi" >/dev/null
}
compile 0.9.0 "$work/payload-old" "$work/OrliskFocus-0.9.0-setup.exe"
compile "$version" "$work/payload-new" "$work/OrliskFocus-$version-setup.exe"

echo "-- a temporary Wine prefix"
wineboot -i >/dev/null 2>&1 || true
wineserver -w
# One Wine server and one set of Wine's own services for the whole run, so that each step starts in a fraction
# of a second (started away from this script's pipes).
wineserver -p </dev/null >/dev/null 2>&1
wineboot </dev/null >/dev/null 2>&1 || true
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
program="$user_dir/AppData/Local/Programs/Orlisk Focus"
program_win='C:\users\'"$(id -un)"'\AppData\Local\Programs\Orlisk Focus'
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orlisk Focus.lnk"
data="$user_dir/AppData/Roaming/Orlisk/Focus"

# Runs a Windows program until it ends; its exit code is the function's.
run() {
    "$wine" "$@" </dev/null >/dev/null 2>&1
}
# Runs the uninstaller as the system does: it copies itself into the temporary folder, starts the copy and ends
# at once. Waits for the copy (a process of this prefix) to end too.
uninstall() {
    local status=0 pid waited
    run "$program/uninstall.exe" "$@" || status=$?
    for waited in $(seq 300); do
        local running=0
        for pid in $(pgrep -f '~nsu[^\\]*\.tmp\\Un' || true); do
            if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX"; then
                running=1
            fi
        done
        [ "$running" -eq 0 ] && break
        sleep 0.05
    done
    [ "$running" -eq 0 ] || fail "the uninstaller did not end within 15 s"
    return "$status"
}
# A value of the current user's registry ("" when missing).
reg_value() { # key under HKCU, value name
    "$wine" reg query "HKCU\\$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
        sed -n -E "s/^ +$2 +REG_[A-Z_]+ +//p"
}
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\'"$app_id"
run_key='Software\Microsoft\Windows\CurrentVersion\Run'

check_installed() { # version, the file only it has
    for file in OrliskFocus.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll qml/QtQuick/Controls/qmldir \
        translations/qt_fr.qm "$2"; do
        [ -f "$program/$file" ] || fail "$1: $file not installed"
    done
    [ -f "$shortcut" ] || fail "$1: no Start-menu shortcut"
    strings -el "$shortcut" | grep -q 'OrliskFocus.exe' || fail "$1: the shortcut does not start OrliskFocus.exe"
    [ "$(reg_value "$uninstall_key" DisplayVersion)" = "$1" ] || fail "$1: uninstall entry's version"
    [ "$(reg_value "$uninstall_key" DisplayName)" = 'Orlisk Focus' ] || fail "$1: uninstall entry's name"
    reg_value "$uninstall_key" UninstallString | grep -q -F 'Orlisk Focus\uninstall.exe' ||
        fail "$1: uninstall entry's command"
    reg_value "$uninstall_key" InstallLocation | grep -q -F 'AppData\Local\Programs\Orlisk Focus' ||
        fail "$1: installed outside the user's programs folder"
}

echo "-- install $version's predecessor"
run "$work/OrliskFocus-0.9.0-setup.exe" /S || fail "the installer ended with $?"
check_installed 0.9.0 Qt6Old.dll
# What the program leaves: its data, and the Run value while "Launch at Windows Startup" is on.
mkdir -p "$data" && echo '{"seenGuide":true}' >"$data/preferences.json"
run reg add 'HKCU\'"$run_key" /v SessionManager /t REG_SZ /d "\"$program_win\\OrliskFocus.exe\"" /f ||
    fail "could not write the Run value"
[ -n "$(reg_value "$run_key" SessionManager)" ] || fail "no Run value to keep"

echo "-- upgrade to $version"
run "$work/OrliskFocus-$version-setup.exe" /S || fail "the upgrade ended with $?"
check_installed "$version" Qt6Network.dll
[ ! -e "$program/Qt6Old.dll" ] || fail "the older version's files were left"
[ -f "$data/preferences.json" ] || fail "the upgrade removed the user's data"
reg_value "$run_key" SessionManager | grep -q -F 'Orlisk Focus\OrliskFocus.exe' ||
    fail "the upgrade lost the Run value"

echo "-- a folder that holds other files"
mkdir -p "$user_dir/Documents/busy" && echo keep >"$user_dir/Documents/busy/notes.txt"
status=0
run "$work/OrliskFocus-$version-setup.exe" /S '/D=C:\users\'"$(id -un)"'\Documents\busy' || status=$?
[ "$status" -eq 2 ] || fail "installing into a folder with other files ended with $status"
[ ! -e "$user_dir/Documents/busy/OrliskFocus.exe" ] || fail "installed into a folder with other files"

echo "-- while the program runs"
# The program's own lock, held by its single-instance code (the race test's helper, waiting to be killed).
lock_win='C:\users\'"$(id -un)"'\AppData\Roaming\Orlisk\Focus\orlisk_focus_single_instance.lock'
"$wine" "$build/win_guard_helper.exe" orlisk_focus_single_instance "$lock_win" 0 'C:\guard-out.txt' x \
    </dev/null >/dev/null 2>&1 &
holder=$!
for _ in $(seq 200); do [ -f "$data/orlisk_focus_single_instance.lock" ] && break; sleep 0.05; done
[ -f "$data/orlisk_focus_single_instance.lock" ] || fail "the stand-in did not take the lock"
status=0
run "$work/OrliskFocus-$version-setup.exe" /S || status=$?
[ "$status" -eq 3 ] || fail "installing while the program runs ended with $status"
# The uninstaller's exit code is its copy's, which nobody sees: what it left is what counts.
uninstall /S || true
check_installed "$version" Qt6Network.dll
kill "$holder" && wait "$holder" 2>/dev/null || true

echo "-- uninstall, keeping the data"
uninstall /S || fail "the uninstaller ended with $?"
[ ! -e "$program" ] || fail "the program folder is left: $(ls "$program")"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
[ -z "$(reg_value "$uninstall_key" DisplayName)" ] || fail "the uninstall entry is left"
[ -z "$(reg_value "$run_key" SessionManager)" ] || fail "the Run value is left"
[ -f "$data/preferences.json" ] || fail "the uninstaller removed the data without being asked"

echo "-- install again, uninstall with /REMOVEDATA"
run "$work/OrliskFocus-$version-setup.exe" /S || fail "the installer ended with $?"
check_installed "$version" Qt6Network.dll
uninstall /S /REMOVEDATA || fail "the uninstaller ended with $?"
[ ! -e "$program" ] || fail "the program folder is left"
[ ! -e "$data" ] || fail "the data folder is left"
[ ! -e "$user_dir/AppData/Roaming/Orlisk" ] || fail "the empty maker's folder is left"
echo "-- installer checks passed"
