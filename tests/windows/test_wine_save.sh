#!/usr/bin/env bash
# Saving a chart from the Windows program under Wine, as a pupil saves it:
# the file dialog opens in the user's Documents folder, and a name typed
# relative to it, with letters beyond ASCII and spaces in the folder's and
# the file's names, saves the chart's picture there.
#   test_wine_save.sh VODRIN_EXE
source "$(dirname "$0")/winelib.sh"

command -v xclip >/dev/null || fail "xclip is missing (scripts/setup.sh installs it)"
exe="$1"
start_x

# A home of the test's own: Wine links the prefix's Documents folder into
# the home, and nothing lands in the user's.
export HOME="$ARTIFACTS/home"
mkdir -p "$HOME"
start_wine_prefix
documents="$WINEPREFIX/drive_c/users/$(id -un)/Documents"
[[ -d "$documents" ]] || fail "the prefix has no Documents folder"
folder="Ćwiczenie łódź"
mkdir -p "$documents/$folder"

start_windows_program "$exe"
read -r mx my _ <<<"$(client_geometry "$(program_window 'Vodrin Simulator')" 569 323)"
click $((mx + 516)) $((my + 28)) # Chart
tries=0
until chart="$(program_window 'Graph Form')" && [[ -n "$chart" ]]; do
    ((++tries > 50)) && fail "the chart window is not on screen"
    sleep 0.1
done
read -r gx gy _ <<<"$(client_geometry "$chart" 632 389)"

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
