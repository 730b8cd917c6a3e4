#!/usr/bin/env bash
# Saving a chart from the Windows program under Wine, as a pupil saves it:
# the file dialog opens in the user's Documents folder, and a name typed
# relative to it, with letters beyond ASCII and spaces in the folder's and
# the file's names, saves the chart's picture there.
#   test_wine_save.sh VODRIN_EXE
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../system/lib.sh"

command -v xclip >/dev/null || fail "xclip is missing (scripts/setup.sh installs it)"
exe="$1"
wine=/usr/lib/wine/wine64
command -v wine64 >/dev/null && wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver
command -v wineserver >/dev/null && wineserver="$(command -v wineserver)"

_wine_cleanup() {
    _cleanup
    if [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]]; then
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w 2>/dev/null || true
        rm -rf "$WINEPREFIX" "$HOME"
    fi
}
trap _wine_cleanup EXIT
start_x

# A home and a prefix of the test's own: Wine links the prefix's Documents
# folder into the home, and nothing lands in the user's.
export HOME="$ARTIFACTS/home"
mkdir -p "$HOME"
export WINEPREFIX="$ARTIFACTS/prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot -i >"$ARTIFACTS/wineboot.log" 2>&1 || fail "Wine could not make its prefix (see $ARTIFACTS/wineboot.log)"
"$wineserver" -w
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
[[ -d "$documents" ]] || fail "the prefix has no Documents folder"
folder="Ćwiczenie łódź"
mkdir -p "$documents/$folder"

program_window() {
    xdotool search --all --onlyvisible --name "$1" 2>/dev/null | head -n1 || true
}

# Qt's Windows platform with its text drawn by FreeType: named, since Wine
# hands the X display's variable on to the program.
"$wine" "$exe" -platform windows:fontengine=freetype >"$ARTIFACTS/program.log" 2>&1 &
PROGRAM_PID=$!
_pids+=("$PROGRAM_PID")
tries=0
until main="$(program_window 'Vodrin Simulator')" && [[ -n "$main" ]]; do
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended at its start (see $ARTIFACTS/program.log)"
    ((++tries > 600)) && fail "the main window did not appear"
    sleep 0.1
done
sleep 1
# Where Wine draws the frames itself, the client area is inside the X
# window, below the title bar; else the X window is the client area.
client_origin() {
    local x y w h border
    read -r x y w h <<<"$(window_geometry "$1")"
    border=$(((w - $2) / 2))
    echo "$((x + border)) $((y + h - border - $3))"
}
read -r mx my <<<"$(client_origin "$main" 569 323)"
click $((mx + 516)) $((my + 28)) # Chart
tries=0
until chart="$(program_window 'Graph Form')" && [[ -n "$chart" ]]; do
    ((++tries > 50)) && fail "the chart window is not on screen"
    sleep 0.1
done
read -r gx gy <<<"$(client_origin "$chart" 632 389)"

# Candle 80, white 30.
at 580 114
type_text 80; key Tab; type_text 30
sleep 0.5
screenshot "$ARTIFACTS/chart.png"

# "Save chart as...", the second entry of the chart's menu (a right-click
# into the chart, PB1 at (1, 33)).
xdotool mousemove --sync $((gx + 301)) $((gy + 133)) click 3
sleep 0.5
key Down Down Return
tries=0
until dialog="$(program_window 'Save chart as')" && [[ -n "$dialog" ]]; do
    ((++tries > 100)) && fail "no file dialog"
    sleep 0.1
done
sleep 0.5
screenshot "$ARTIFACTS/dialog.png"

# The name relative to the folder the dialog opened in, put in as a pupil
# pastes it (typed keys carry only the keyboard's own letters).
name="$folder/wykres 1.png"
printf '%s' "$name" | xclip -selection clipboard
key ctrl+a ctrl+v
sleep 0.3
key Return
tries=0
until [[ -s "$documents/$name" ]]; do
    ((++tries > 50)) && fail "nothing saved as Documents/$name: $(find "$documents/" -maxdepth 2 2>&1 | head -20)"
    sleep 0.1
done
[[ -z "$(program_window 'Save chart as')" ]] || fail "the file dialog is still open"
[[ -z "$(program_window 'Brenquist School')" ]] || fail "saving brought an error box"
[[ "$(identify -format '%m %w %h' "$documents/$name")" == "PNG 472 305" ]] ||
    fail "the saved file is $(identify -format '%m %w x %h' "$documents/$name" 2>&1), expected a PNG of 472 x 305"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "PASS: under Wine the file dialog opened in Documents and saved Documents/$name"
