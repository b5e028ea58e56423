#!/usr/bin/env bash
# Captures the timer screen in a real window under Xvfb (Mesa's OpenGL, so glows and blurs are drawn):
# every scene given, in light and dark, English and Arabic.
#   tests/timerscreen/screenshots.sh BUILD_DIR OUT_DIR [scene...]
# Needs xvfb, openbox and imagemagick (scripts/deps.sh test). Starts its own display on the first free number
# from :90 on, or uses the running display DISPLAY_NUMBER when it is set.
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
shift 2
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(rest running break end open welldone away away-paused slept)
preview="$build/tests/timerscreen/timerscreen_preview"
if [ -n "${DISPLAY_NUMBER:-}" ]; then
    display=":$DISPLAY_NUMBER"
else
    n=90
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    display=":$n"
fi
mkdir -p "$out"

started_x=""
if [ -z "${DISPLAY_NUMBER:-}" ]; then
    Xvfb "$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
    started_x=$!
    sleep 1
    DISPLAY=$display openbox >/dev/null 2>&1 &
    started_wm=$!
    sleep 1
fi
cleanup() {
    if [ -n "$started_x" ]; then
        kill "$started_wm" "$started_x" 2>/dev/null || true
    fi
}
trap cleanup EXIT

for scene in "${scenes[@]}"; do
    for theme in light dark; do
        for lang in en ar; do
            DISPLAY=$display "$preview" --scene "$scene" --theme "$theme" --lang "$lang" &
            pid=$!
            sleep 2.5
            DISPLAY=$display import -window root "$out/$scene-$theme-$lang.png"
            kill "$pid"
            wait "$pid" 2>/dev/null || true
        done
    done
done
echo "shots in $out"
