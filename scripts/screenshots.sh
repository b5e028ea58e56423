#!/usr/bin/env bash
# Captures the program's screens as PNG files, each from a fresh profile in a real window under Xvfb with
# openbox (Mesa's OpenGL, so the shots show what users see).
#
#   scripts/screenshots.sh OUT_DIR [NAME_FILTER]
#
# BUILD_DIR names the build whose OrliskFocus is run; without it the script takes build-release (what
# scripts/run builds) or build-dev (the test build), whichever holds the newer program. NAME_FILTER, when given, is a
# grep -E pattern: only the shots whose names match are taken. KEEP_PROFILES=1 keeps each shot's profile
# folder (preferences.json and the program's output in log.txt) and says where.
#
# A shot is one `shot NAME THEME LANG [STEP...]` line in the table at the end. THEME is light, dark or
# system; LANG is en, ar or fr. Steps run in order; `pref:` and `scale:` steps take effect before the start:
#   pref:KEY=JSON    add KEY with the JSON value JSON to the seeded preferences.json
#                    (e.g. pref:focus_winMaximized=true, pref:focus_winH=900)
#   set:FIELD=JSON   add FIELD to the seeded settings (e.g. set:openSession=true, set:dailyGoalHours=2)
#   work:D=M,...     seed finished work: M minutes on the day D days before today (from 09:00 local time)
#   scale:F          run with display scaling F (QT_SCALE_FACTOR), e.g. scale:2
#   crashes:N        seed the crash log with N entries
#   thoughts:N       seed N jotted thoughts (up to 5; the last ones from earlier days)
#   guide            start as on the first run: the guide has not been seen
#   store:unreadable the preferences file cannot be read (a folder in its place): the start-up failure window
#   store:nofolder   the data folder cannot be made (a file in its place): the start-up failure window
#   scroll:N         turn the mouse wheel N steps down over the page area
#   break:store      put a folder in the preference file's place while the program runs: every save fails
#   nav:N            choose navigation entry N (0 timer, 1 stats, 2 settings)
#   click:X,Y        click at X,Y (logical units from the window's top-left corner; a negative X counts
#                    from the right edge, so -38 is 38 units left of it)
#   hover:X,Y        move the pointer to X,Y and leave it there
#   key:KEYS         press keys, as xdotool names them (space, Escape, Tab, ctrl+s ...)
#   type:TEXT        type TEXT (blanks as "_")
#   wait:SECONDS     wait, e.g. for an animation to finish
#   window:NAME      take the shot of the window titled NAME instead (the capture box, "Jot a thought")
#   icons:           instead of the program's window, the tray icon's pictures (tray_icon_sheet)
set -euo pipefail

out_dir=${1:?usage: screenshots.sh OUT_DIR [NAME_FILTER]}
filter=${2:-}
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n ${BUILD_DIR:-} ]]; then
    program=$BUILD_DIR/app/OrliskFocus
    [[ -x $program ]] || { echo "no program at $program" >&2; exit 1; }
else
    program=""
    for candidate in "$root/build-release/app/OrliskFocus" "$root/build-dev/app/OrliskFocus"; do
        if [[ -x $candidate && ( -z $program || $candidate -nt $program ) ]]; then program=$candidate; fi
    done
    [[ -n $program ]] || {
        echo "no program built: run scripts/run (builds build-release/) or" \
             "cmake --preset dev && cmake --build --preset dev, or set BUILD_DIR" >&2
        exit 1
    }
fi
echo "program: $program" >&2
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n ${KEEP_PROFILES:-} ]] && echo "profiles kept in $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, with a window manager so that placing, minimum sizes and the work area hold.
display_number=90
while [[ -e /tmp/.X$display_number-lock ]]; do display_number=$((display_number + 1)); done
export DISPLAY=:$display_number
# Large enough for a 960 x 700 window at 200 % (0.85 of the work area must hold it).
Xvfb "$DISPLAY" -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
# openbox is ready once it has published the work area.
for _ in $(seq 100); do xprop -root _NET_WORKAREA 2>/dev/null | grep -q '=' && break; sleep 0.05; done

# The program's window once it is mapped, viewable and has kept the same id and geometry for a moment (the
# window can be replaced or moved while the program places it; reading it then fails with BadWindow).
wait_for_window() {
    local last="" wid geometry name=${1:-^Orlisk Focus\$}
    for _ in $(seq 75); do
        wid=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | tail -n1)
        if [[ -n $wid ]] && xwininfo -id "$wid" 2>/dev/null | grep -q 'IsViewable'; then
            geometry=$(xdotool getwindowgeometry "$wid" 2>/dev/null) || geometry=""
            if [[ -n $geometry && "$wid $geometry" == "$last" ]]; then
                echo "$wid"
                return 0
            fi
            last="$wid $geometry"
        fi
        sleep 0.2
    done
    return 1
}

shot() {
    local name=$1 theme=$2 lang=$3
    shift 3
    if [[ -n $filter ]] && ! grep -qE "$filter" <<<"$name"; then return; fi
    if [[ $* == *icons:* ]]; then
        # The tray shows no window here: its pictures, drawn as the tray asks for them, on a light and a
        # dark bar.
        "$(dirname "$(dirname "$program")")/tests/tray/tray_icon_sheet" "$out_dir/$name.png"
        echo "$out_dir/$name.png"
        return
    fi

    local profile=$work/$name
    mkdir -p "$profile/data/Orlisk/Focus" "$profile/config" "$profile/runtime"
    chmod 700 "$profile/runtime"
    local settings="\\\"lang\\\":\\\"$lang\\\",\\\"themeMode\\\":\\\"$theme\\\""
    local prefs="\"seenGuide\":true"
    [[ " $* " == *" guide "* ]] && prefs="\"seenGuide\":false"
    local scale=1 step as_user=()
    for step in "$@"; do
        case $step in
            pref:*) local kv=${step#pref:}; prefs+=",\"${kv%%=*}\":${kv#*=}" ;;
            set:*) local kv=${step#set:}; settings+=",\\\"${kv%%=*}\\\":${kv#*=}" ;;
            work:*) prefs+=",\"sessions\":\"$(seed_work "${step#work:}")\"" ;;
            thoughts:*) prefs+=",\"thoughts\":\"$(seed_thoughts "${step#thoughts:}" "$lang")\"" ;;
            scale:*) scale=${step#scale:} ;;
        esac
    done
    prefs+=",\"settings\":\"{$settings}\""
    printf '{%s}\n' "$prefs" >"$profile/data/Orlisk/Focus/preferences.json"
    for step in "$@"; do
        case $step in
            crashes:*) seed_crashes "${step#crashes:}" >"$profile/data/Orlisk/Focus/crashes.log" ;;
            # A preference file the program may not read: as root, which reads everything, the program
            # then runs as another user over a profile of that user's.
            store:unreadable) chmod 000 "$profile/data/Orlisk/Focus/preferences.json"
                              if [ "$(id -u)" -eq 0 ]; then
                                  chmod a+x "$work"
                                  chown -R 65534:65534 "$profile"
                                  chown 0:0 "$profile/data/Orlisk/Focus/preferences.json"
                                  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
                              fi ;;
            store:nofolder) rm -r "$profile/data/Orlisk"; echo >"$profile/data/Orlisk" ;;
        esac
    done

    XDG_DATA_HOME=$profile/data XDG_CONFIG_HOME=$profile/config XDG_RUNTIME_DIR=$profile/runtime \
        QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "${as_user[@]}" "$program" >"$profile/log.txt" 2>&1 &
    local app=$!
    local wid
    wid=$(wait_for_window) || {
        echo "$name: no window; log:" >&2; cat "$profile/log.txt" >&2; kill "$app" 2>/dev/null; return 1
    }
    sleep 1.2 # first frames, fonts, the start of animations

    local x y capture='^Orlisk Focus$'
    for step in "$@"; do
        case $step in
            nav:*)
                local n=${step#nav:}
                x=38; [[ $lang == ar ]] && x=-38
                y=$((44 + 8 + 30 + n * 64))
                click_at "$wid" "$x" "$y" "$scale"
                ;;
            click:*) IFS=, read -r x y <<<"${step#click:}"; click_at "$wid" "$x" "$y" "$scale" ;;
            hover:*) IFS=, read -r x y <<<"${step#hover:}"; move_to "$wid" "$x" "$y" "$scale" ;;
            key:*) xdotool windowactivate --sync "$wid" key --clearmodifiers "${step#key:}" 2>/dev/null || \
                       xdotool key --window "$wid" "${step#key:}" ;;
            wait:*) sleep "${step#wait:}" ;;
            type:*) local typed=${step#type:}; xdotool type --delay 20 "${typed//_/ }" ;;
            window:*) capture=${step#window:} ;;
            break:store)
                rm -f "$profile/data/Orlisk/Focus/preferences.json"
                mkdir "$profile/data/Orlisk/Focus/preferences.json"
                ;;
            scroll:*)
                move_to "$wid" 500 400 "$scale"
                xdotool click --repeat "${step#scroll:}" --delay 30 5
                sleep 0.6
                ;;
        esac
    done
    sleep 0.4
    # The window as it is now (a maximised window was placed again after it showed).
    wid=$(wait_for_window "$capture") || { echo "$name: the window went away" >&2; kill "$app" 2>/dev/null; return 1; }
    import -window "$wid" "$out_dir/$name.png"
    echo "$out_dir/$name.png"
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    # Leave the pointer where it does not hover anything of the next shot's window.
    xdotool mousemove 0 0
}

# D=M,... -> the JSON text of the records (quotes escaped for a JSON string), one work record per day.
seed_work() {
    local records="" entry day minutes start end id=1700000000000
    IFS=, read -ra entries <<<"$1"
    for entry in "${entries[@]}"; do
        day=${entry%%=*} minutes=${entry#*=}
        local base
        base=$(date -d "$(date -d "today -$day days" +%F) 09:00" +%s)
        start=$(date -d "@$base" +%Y-%m-%dT%H:%M:%S.000)
        end=$(date -d "@$((base + minutes * 60))" +%Y-%m-%dT%H:%M:%S.000)
        id=$((id + 1))
        records+="${records:+,}{\\\"id\\\":\\\"$id\\\",\\\"startTime\\\":\\\"$start\\\",\\\"endTime\\\":\\\"$end\\\",\\\"type\\\":\\\"work\\\",\\\"completed\\\":true}"
    done
    printf '[%s]' "$records"
}

# N thoughts as the program stores them (quotes escaped for a JSON string), newest first: the first ones
# jotted this morning, the last ones on earlier days.
seed_thoughts() {
    local n=$1 lang=$2 thoughts="" i text at
    local -a en=("Call the dentist about Thursday" "Ask Sam whether the report needs the March figures too, or only the totals for the quarter" "Buy oat milk" "Idea: a shorter stand-up, ten minutes, questions afterwards" "Renew the library books")
    local -a ar=("اتصل بطبيب الأسنان بخصوص الخميس" "اسأل سامي إن كان التقرير يحتاج أرقام مارس أيضاً أم مجموع الربع فقط" "اشترِ حليب الشوفان" "فكرة: اجتماع صباحي أقصر، عشر دقائق، والأسئلة بعده" "جدّد كتب المكتبة")
    local -a days=(0 0 0 1 6) times=(11:42 10:15 09:07 21:05 16:30)
    for ((i = 0; i < n && i < 5; i++)); do
        if [[ $lang == ar ]]; then text=${ar[$i]}; else text=${en[$i]}; fi
        at="$(date -d "today -${days[$i]} days" +%F)T${times[$i]}:00.000"
        thoughts+="${thoughts:+,}{\\\"id\\\":\\\"$((1767000000000000 - i))-$i\\\",\\\"text\\\":\\\"$text\\\",\\\"at\\\":\\\"$at\\\"}"
    done
    printf '[%s]' "$thoughts"
}

# N crash-log entries as the program writes them.
seed_crashes() {
    local i separator
    separator=$(printf '\u2500%.0s' $(seq 56))
    for i in $(seq "$1"); do
        printf '%s\nwhen    : 2026-05-0%sT09:1%s:02.123456\nversion : 1.0.0\nlinux   : Debian GNU/Linux 12 (bookworm), kernel 6.1.0\nerror   : fatal signal SIGSEGV (invalid memory access) at 0x10\n./OrliskFocus(+0x4a1f2) [0x55d0c1a4a1f2]\n/lib/x86_64-linux-gnu/libc.so.6(+0x3bfd0) [0x7f2b1c43bfd0]\n\n' \
            "$separator" "$((i % 9 + 1))" "$((i % 10))"
    done
}

move_to() {
    local wid=$1 x=$2 y=$3 scale=$4
    if [[ $x == -* ]]; then
        local width
        width=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
        x=$(awk -v w="$width" -v f="$scale" -v v="$x" 'BEGIN { print int(w / f) + v }')
    fi
    xdotool mousemove --window "$wid" "$(awk -v v="$x" -v f="$scale" 'BEGIN { print int(v * f) }')" \
        "$(awk -v v="$y" -v f="$scale" 'BEGIN { print int(v * f) }')"
    sleep 0.2
}

click_at() {
    move_to "$@"
    xdotool click 1
    sleep 0.3
}

# name                       theme  lang  steps
shot home-light-en           light  en
shot home-dark-en            dark   en
shot home-light-ar           light  ar
shot home-dark-ar            dark   ar
shot home-light-fr           light  fr
shot home-stats-light-en     light  en    nav:1
shot home-settings-dark-ar   dark   ar    nav:2
shot hover-close-light-en    light  en    hover:937,22 wait:1
shot hover-minimize-dark-en  dark   en    hover:845,22 wait:1
shot hover-minimize-light-en light  en    hover:845,22 wait:1
shot focus-keyboard-dark-en  dark   en    key:Tab key:Tab key:Tab key:Tab
shot focus-close-light-ar    light  ar    key:shift+Tab key:shift+Tab key:shift+Tab key:shift+Tab
shot tooltip-nav-dark-ar     dark   ar    hover:-38,146 wait:1
# The timer's tooltips, built the first time their control is hovered.
shot tooltip-play-light-en   light  en    hover:518,468 wait:1.5
shot tooltip-play-dark-ar    dark   ar    hover:442,468 wait:1.5
shot tooltip-reset-dark-en   dark   en    hover:421,468 wait:1.5
shot tooltip-mode-light-ar   light  ar    hover:368,81 wait:1.5
shot tooltip-jot-dark-en     dark   en    hover:519,582 wait:1.5
shot home-dark-en-200        dark   en    scale:2
shot home-light-ar-150       light  ar    scale:1.5 nav:1
shot timer-goal-open-light-en  light  en    work:0=200
shot timer-goal-open-dark-ar   dark   ar    work:0=200
shot timer-goal-done-light-en  light  en    set:dailyGoalHours=2 work:0=130
shot timer-goal-done-dark-ar   dark   ar    set:dailyGoalHours=2 work:0=130
shot timer-running-light-en  light  en    key:space wait:2.5
shot timer-running-dark-ar   dark   ar    key:space wait:2.5
shot timer-break-dark-en     dark   en    key:s hover:300,300 wait:1.5
shot timer-break-light-ar    light  ar    key:s hover:300,300 wait:1.5
shot timer-open-dark-ar      dark   ar    set:openSession=true key:space wait:3
shot stats-week-light-en     light  en    nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
shot stats-week-dark-en      dark   en    nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
shot stats-week-light-ar     light  ar    nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
shot stats-week-dark-ar      dark   ar    nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
shot stats-week-light-fr     light  fr    nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
# The history map over a seeded quarter: most days with work, a few gaps, a run of days up to today.
quarter=""
for d in $(seq 0 89); do
    case $(( (d * 7) % 10 )) in 3 | 6) [[ $d -gt 5 ]] && continue ;; esac
    quarter+="${quarter:+,}$d=$(( (d * 37) % 300 + 15 ))"
done
shot stats-map-light-en      light  en    nav:1 work:$quarter scroll:10
shot stats-map-dark-en       dark   en    nav:1 work:$quarter scroll:10 hover:-30,650 wait:0.5
shot stats-map-light-ar      light  ar    nav:1 work:$quarter scroll:10 hover:30,650 wait:0.5
shot stats-map-dark-ar       dark   ar    nav:1 work:$quarter scroll:10 hover:30,650 wait:0.5
shot stats-map-light-fr      light  fr    nav:1 work:$quarter scroll:10 hover:-30,650 wait:0.5
# A day's sessions opened from the map, and from a bar of the week chart with the keyboard.
shot stats-day-light-en      light  en    nav:1 work:$quarter scroll:10 click:560,520 scroll:10 hover:-30,650
shot stats-day-dark-ar       dark   ar    nav:1 work:$quarter scroll:10 click:560,520 scroll:10 hover:30,650
# The save dialog of "Export…".
shot stats-export-light-en   light  en    nav:1 work:$quarter scroll:10 click:-65,282 wait:1.5
# A one-minute work phase run to its end (each takes a minute).
shot timer-end-light-en      light  en    set:workMinutes=1 key:space wait:62
shot timer-end-dark-ar       dark   ar    set:workMinutes=1 key:space wait:62
# The problem reports card at the end of the settings page, and the window of a start-up that cannot go on.
shot problems-one-light-en     light  en    crashes:1 nav:2 wait:0.5 scroll:40
shot problems-several-dark-en  dark   en    crashes:3 nav:2 wait:0.5 scroll:40
shot problems-one-dark-ar      dark   ar    crashes:1 nav:2 wait:0.5 scroll:40
shot problems-several-light-ar light  ar    crashes:11 nav:2 wait:0.5 scroll:40
shot problems-several-light-fr light  fr    crashes:3 nav:2 wait:0.5 scroll:40
shot updates-card-light-en    light  en    nav:2 wait:0.5 scroll:40
shot updates-card-dark-ar     dark   ar    nav:2 wait:0.5 scroll:40
# The first-run guide, each of its five pages ("Next" has the focus: Return goes on), and the about panel at the
# end of the settings page with the share sheet open.
for theme_lang in "light en" "dark ar"; do
    read -r theme lang <<<"$theme_lang"
    steps=(guide)
    for page in 1 2 3 4 5; do
        shot "guide-$page-$theme-$lang" "$theme" "$lang" "${steps[@]}" wait:0.4
        steps+=(key:Return wait:0.5)
    done
done
shot guide-3-dark-fr           dark   fr    guide key:Return wait:0.5 key:Return wait:0.5
shot about-light-en            light  en    nav:2 wait:0.5 scroll:40
shot about-dark-en             dark   en    nav:2 wait:0.5 scroll:40
shot about-dark-ar             dark   ar    nav:2 wait:0.5 scroll:40
shot about-light-fr            light  fr    nav:2 wait:0.5 scroll:40
shot about-problems-light-ar   light  ar    crashes:2 nav:2 wait:0.5 scroll:40
shot about-share-light-en      light  en    nav:2 wait:0.5 scroll:40 click:500,122 wait:0.5
shot about-share-dark-ar       dark   ar    nav:2 wait:0.5 scroll:40 click:500,122 wait:0.5
# The explanation of "Sessions Before Long Break", opened from its info button.
shot settings-explanation-dark-ar dark ar  nav:2 wait:0.5 click:646,396 wait:0.5
# A settings change the disk refuses: the window says so.
shot save-failed-light-en      light  en    nav:2 wait:0.5 break:store click:700,200 wait:0.5
shot save-failed-dark-ar       dark   ar    nav:2 wait:0.5 break:store click:-700,200 wait:0.5
shot startup-unreadable-en     light  en    store:unreadable
shot startup-nofolder-en       light  en    store:nofolder
# The window at its smallest, at the default size and maximised, at 100 % and 200 %: nothing cut off, the
# goal-reached card included.
small="pref:focus_winX=40 pref:focus_winY=40 pref:focus_winW=800 pref:focus_winH=560"
default="pref:focus_winX=40 pref:focus_winY=40 pref:focus_winW=960 pref:focus_winH=700"
goal="set:dailyGoalHours=2 work:0=130"
# shellcheck disable=SC2086
{
shot size-800x560-light-en       light  en    $small $goal
shot size-800x560-dark-ar        dark   ar    $small $goal
shot size-960x700-light-en       light  en    $default $goal
shot size-960x700-dark-ar        dark   ar    $default $goal
shot size-max-light-en           light  en    pref:focus_winMaximized=true $goal wait:1
shot size-max-dark-ar            dark   ar    pref:focus_winMaximized=true $goal wait:1
shot size-800x560-light-en-200   light  en    $small $goal scale:2
shot size-800x560-dark-ar-200    dark   ar    $small $goal scale:2
shot size-960x700-dark-en-200    dark   en    $default $goal scale:2
shot size-960x700-light-ar-200   light  ar    $default $goal scale:2
shot size-max-light-en-200       light  en    pref:focus_winMaximized=true $goal scale:2 wait:1
shot size-max-dark-ar-200        dark   ar    pref:focus_winMaximized=true $goal scale:2 wait:1
shot size-800x560-stats-dark-en  dark   en    $small nav:1 work:0=200,1=50,2=310,4=100,5=480,6=25
shot size-800x560-break-light-ar light  ar    $small $goal key:s hover:300,300 wait:1
shot size-800x560-snack-dark-en  dark   en    $small $goal key:space key:2 wait:0.5
shot size-800x560-end-light-fr  light  fr    $small set:workMinutes=1 key:space wait:62
# The keys: the list that "?" opens, and the focus ring on the selected mode segment.
shot shortcuts-light-en          light  en    key:question wait:0.5
shot shortcuts-dark-ar           dark   ar    key:question wait:0.5
shot focus-mode-light-en         light  en    key:Tab
shot focus-mode-dark-ar          dark   ar    key:Tab
shot focus-nav-light-en          light  en    key:shift+Tab
shot focus-settings-light-en     light  en    key:ctrl+3 wait:0.5
shot focus-settings-dark-ar      dark   ar    key:ctrl+3 wait:0.5
shot focus-switch-light-en       light  en    key:ctrl+3 key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab wait:0.5
}

# The same pages drawn by the scene graph's software renderer (the "Rendering: Software" choice), to be
# compared with the shots above: every page, both themes, Arabic; the display choices on the settings page.
sw='pref:rendering="software"'
stats='work:0=200,1=50,2=310,4=100,5=480,6=25'
# shellcheck disable=SC2086
{
shot sw-home-light-en            light  en    $sw
shot sw-home-dark-ar             dark   ar    $sw
shot sw-running-dark-en          dark   en    $sw key:space wait:2.5
shot sw-running-light-ar         light  ar    $sw key:space wait:2.5
shot sw-break-light-en           light  en    $sw key:s hover:300,300 wait:1.5
shot sw-stats-light-en           light  en    $sw nav:1 $stats
shot sw-stats-dark-ar            dark   ar    $sw nav:1 $stats
shot sw-settings-light-en        light  en    $sw nav:2 wait:0.5
shot sw-settings-dark-ar         dark   ar    $sw nav:2 wait:0.5
shot sw-display-light-en         light  en    $sw nav:2 wait:0.5 scroll:4 wait:1
shot sw-display-dark-ar          dark   ar    $sw nav:2 wait:0.5 scroll:4 wait:1
shot gl-display-light-en         light  en    nav:2 wait:0.5 scroll:4 wait:1
shot sw-shortcuts-dark-en        dark   en    $sw key:question wait:0.5
shot sw-focus-switch-light-en    light  en    $sw key:ctrl+3 key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab key:Tab wait:0.5
shot sw-end-light-ar             light  ar    $sw set:workMinutes=1 key:space wait:62
shot sw-size-800x560-end-dark-fr  dark   fr    $sw $small set:workMinutes=1 key:space wait:62
shot sw-startup-unreadable-en    light  en    $sw store:unreadable
}
# Thoughts: the row with its count, the jot sheet (J), the empty page and a page of thoughts.
# The chip sits at 601,583 of a 960 × 700 window (mirrored in Arabic); "Clear all" at the page's top end.
shot thoughts-row-light-en       light  en    thoughts:5
shot thoughts-row-dark-ar        dark   ar    thoughts:5
shot thoughts-sheet-light-en     light  en    thoughts:5 key:j wait:0.4 type:Call_the_plumber_after_lunch wait:0.4
shot thoughts-sheet-dark-en      dark   en    key:j wait:0.6
shot thoughts-sheet-light-ar     light  ar    key:j wait:0.6
shot thoughts-sheet-dark-ar      dark   ar    thoughts:2 key:j wait:0.6
shot thoughts-page-light-en      light  en    thoughts:5 click:601,583 wait:0.6
shot thoughts-page-dark-en       dark   en    thoughts:5 click:601,583 wait:0.6
shot thoughts-page-light-ar      light  ar    thoughts:5 click:-601,583 wait:0.6
shot thoughts-page-dark-ar       dark   ar    thoughts:5 click:-601,583 wait:0.6
shot thoughts-clear-dark-en      dark   en    thoughts:5 click:601,583 wait:0.4 click:-60,72 wait:0.5
shot thoughts-clear-light-ar     light  ar    thoughts:5 click:-601,583 wait:0.4 click:60,72 wait:0.5
shot thoughts-empty-light-en     light  en    thoughts:1 click:601,583 wait:0.4 click:-60,72 wait:0.4 key:Tab key:space wait:0.6
shot thoughts-empty-dark-en      dark   en    thoughts:1 click:601,583 wait:0.4 click:-60,72 wait:0.4 key:Tab key:space wait:0.6
shot thoughts-empty-light-ar     light  ar    thoughts:1 click:-601,583 wait:0.4 click:60,72 wait:0.4 key:Tab key:space wait:0.6
shot thoughts-empty-dark-ar      dark   ar    thoughts:1 click:-601,583 wait:0.4 click:60,72 wait:0.4 key:Tab key:space wait:0.6
shot thoughts-deleted-light-en   light  en    thoughts:3 click:601,583 wait:0.4 key:Tab key:Tab key:Tab key:Tab key:Delete wait:0.6
shot thoughts-saved-dark-en      dark   en    key:j wait:0.4 type:Water_the_plants key:Return wait:0.8
# Beside the window: the tray icon's pictures at each phase and state (100 % and 200 %), the capture box of the
# global Jot shortcut, the compact window (Ctrl+Shift+M) and the settings rows of both.
shot tray-icons                  light  en    icons:
shot capture-light-en            light  en    key:ctrl+alt+j wait:0.6 window:^Jot
shot capture-dark-ar             dark   ar    key:ctrl+alt+j wait:0.6 window:^دوّن
shot compact-light-en            light  en    key:ctrl+shift+m wait:0.8
shot compact-running-dark-en     dark   en    key:space key:ctrl+shift+m wait:1.5
shot compact-break-dark-ar       dark   ar    key:s key:ctrl+shift+m wait:0.8
shot settings-desktop-light-en   light  en    nav:2 wait:0.5 scroll:3 wait:1
shot settings-desktop-dark-ar    dark   ar    nav:2 wait:0.5 scroll:3 wait:1
