#!/usr/bin/env bash
# Runs a command where programs are seen through the real accessibility bridge: a private D-Bus session with
# the accessibility bus and its registry, and a private X display managed by openbox.
#
#   with_atspi.sh COMMAND [ARG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${ORLISK_ATSPI_INSIDE:-} ]]; then
    export ORLISK_ATSPI_INSIDE=1
    exec dbus-run-session -- "$here/../x11/with_screen.sh" 1366x768 1 "$here/with_atspi.sh" "$@"
fi

libexec=/usr/libexec
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT
"$libexec/at-spi-bus-launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
"$libexec/at-spi2-registryd" >/dev/null 2>&1 &
pids+=($!)
# The registry is up once the accessibility bus answers for it.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
