#!/usr/bin/env bash
# Runs a command on a private X display of the given size with openbox managing it (so that the work area,
# placing and minimum sizes hold), once for each display scaling given, and fails when any run fails.
#
#   with_screen.sh WIDTHxHEIGHT "SCALE..." COMMAND [ARG...]
#
# Each run gets QT_QPA_PLATFORM=xcb, QT_SCALE_FACTOR=SCALE and ORLISK_TEST_SCREEN=WIDTHxHEIGHT.
set -euo pipefail
size=$1 scales=$2
shift 2

pids=()
work=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display itself and writes its number (tests run side by side). A server that does not
# answer (seen once on a loaded machine) is replaced by a new one, up to three times.
start_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    server=$!
    pids+=($server)
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
    [[ -s $work/display ]] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "Xvfb did not answer on $DISPLAY:" >&2
    cat "$work/xvfb.log" >&2
    kill "$server" 2>/dev/null || true
    return 1
}
started=false
for _ in 1 2 3; do
    if start_server; then started=true; break; fi
done
$started || exit 1
openbox >/dev/null 2>&1 &
pids+=($!)
# openbox is ready once it has published the work area.
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && break; sleep 0.05; done

status=0
for scale in $scales; do
    echo "== $size at scale $scale"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale ORLISK_TEST_SCREEN=$size "$@" || status=1
done
exit $status
