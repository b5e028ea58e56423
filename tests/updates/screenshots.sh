#!/bin/sh
# Screenshots of every face of the Updates card in a real X display: light and dark, English, French and Arabic.
#   tests/updates/screenshots.sh <build dir> <output dir> [display number]
set -eu
build=${1:?build dir}
out=${2:?output dir}
display=${3:-96}
preview="$build/tests/updates/updates_preview"
mkdir -p "$out"

Xvfb ":$display" -screen 0 620x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

for lang in en fr ar; do
    for theme in light dark; do
        DISPLAY=":$display" "$preview" --lang $lang --theme $theme &
        app=$!
        sleep 3
        DISPLAY=":$display" import -window root "$out/updates-$lang-$theme.png"
        kill $app 2>/dev/null || echo "the preview for $lang $theme ended by itself" >&2
        wait $app 2>/dev/null || true
    done
done
