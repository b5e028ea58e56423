#!/bin/sh
# Screenshots of the settings screen in a real X display (Xvfb renders with OpenGL, unlike the offscreen
# platform): top and bottom of the page, sound on and off, light and dark, English, French and Arabic.
#   tests/settingsscreen/screenshots.sh <build dir> <output dir> [display number]
set -eu
build=${1:?build dir}
out=${2:?output dir}
display=${3:-97}
preview="$build/tests/settingsscreen/settings_screen_preview"
mkdir -p "$out"

Xvfb ":$display" -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1

shoot() { # name, preview arguments...
    name=$1
    shift
    DISPLAY=":$display" "$preview" "$@" &
    app=$!
    sleep 2.5
    DISPLAY=":$display" import -window root "$out/$name.png"
    kill $app 2>/dev/null || echo "the preview for $name ended by itself" >&2
    wait $app 2>/dev/null || true
}

for lang in en fr ar; do
    for theme in light dark; do
        shoot "settings-$lang-$theme-top" --lang $lang --theme $theme
        shoot "settings-$lang-$theme-bottom" --lang $lang --theme $theme --bottom
    done
    shoot "settings-$lang-light-sound-off" --lang $lang --theme light --sound-off
done
shoot "settings-en-dark-sound-off-bottom" --lang en --theme dark --sound-off --bottom
for lang in en fr ar; do
    shoot "settings-$lang-dialog" --lang $lang --theme light --dialog
done
shoot "settings-ar-dark-dialog" --lang ar --theme dark --dialog
