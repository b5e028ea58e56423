#!/bin/sh
# Runs the given command against a private PipeWire server whose only output is a null sink, so
# that the real pw-play can be tested on a machine without a sound card or a desktop session.
# Exits 77 (reported as skipped) when PipeWire, WirePlumber or D-Bus are not installed.
set -u

if [ "${1-}" != --inside ]; then
    for tool in pipewire wireplumber wpctl pw-cli pw-play dbus-run-session; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    runtime=$(mktemp -d) || exit 1
    XDG_RUNTIME_DIR=$runtime
    export XDG_RUNTIME_DIR
    unset PIPEWIRE_REMOTE PULSE_SERVER
    dbus-run-session -- "$0" --inside "$@"
    status=$?
    rm -rf "$runtime"
    exit $status
fi
shift

pipewire >"$XDG_RUNTIME_DIR/pipewire.log" 2>&1 &
pipewire_pid=$!
wireplumber >"$XDG_RUNTIME_DIR/wireplumber.log" 2>&1 &
wireplumber_pid=$!
stop() {
    kill "$wireplumber_pid" "$pipewire_pid" 2>/dev/null
    wait
}

tries=0
until pw-cli info 0 >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
        echo "skipped: the private PipeWire server did not start"
        cat "$XDG_RUNTIME_DIR/pipewire.log"
        stop
        exit 77
    fi
    sleep 0.1
done
pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=orlisk_test_sink
    media.class=Audio/Sink object.linger=true audio.position=[FL FR] }' >/dev/null
tries=0
until wpctl inspect @DEFAULT_AUDIO_SINK@ 2>/dev/null | grep -q orlisk_test_sink; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ]; then
        echo "skipped: WirePlumber did not take up the test sink"
        cat "$XDG_RUNTIME_DIR/wireplumber.log"
        stop
        exit 77
    fi
    sleep 0.1
done

"$@"
status=$?
stop
exit $status
