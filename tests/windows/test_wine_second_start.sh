#!/usr/bin/env bash
# The Windows program started again under Wine while it runs, with no window
# manager (Wine draws Windows' own frames), as a pupil does who has lost
# sight of it: the later start ends at once with status 0 and shows no
# window; the running copy's main window comes in front of the chart window,
# which the pupil brought forward last, and takes the keyboard; the chart window
# stays where it was. Exit then ends the running copy with status 0, and a
# start at once, while it ends, is a copy of its own.
#   test_wine_second_start.sh VODRIN_EXE
source "$(dirname "$0")/winelib.sh"

start_x
start_wine_prefix
start_windows_program "$1"

main="$(program_window 'Vodrin Simulator')"
chart="$(program_window 'Graph Form')"
[[ -n "$main" && -n "$chart" ]] || fail "the main and chart windows are not on screen"
hex() { printf '0x%x' "$1"; }
# Of the main and chart windows, the one in front (xwininfo lists the root's
# children from the top of the stack down).
in_front() {
    xwininfo -root -children | awk '/^ +0x/ {print $1}' | grep -ix -e "$(hex "$main")" -e "$(hex "$chart")" | head -n1
}

# The main window's client area, Wine's frame around it.
read -r x y w h <<<"$(window_geometry "$main")"
border=$(((w - 569) / 2))
cx=$((x + border))
cy=$((y + h - border - 323))
# Chart (466, 8, 100 x 41) brings the chart window in front with the keyboard.
click $((cx + 516)) $((cy + 28))
sleep 0.5
[[ "$(in_front)" == "$(hex "$chart")" ]] || fail "a click did not bring the chart window in front"
chart_at="$(window_geometry "$chart")"
# A point of each caption: the main window's middle, and the chart window's
# right of the main window, where it shows also behind it. The active
# window's caption colour is the chart window's now.
main_caption="$((x + w / 2)) $((y + border + (h - 323 - 2 * border) / 2))"
read -r chx chy chw _ <<<"$chart_at"
chart_caption="$((chx + chw - 40)) $((chy + border + (h - 323 - 2 * border) / 2))"
screenshot "$ARTIFACTS/before.png"
active="$(pixel "$ARTIFACTS/before.png" $chart_caption)"

xev -root -event substructure >"$ARTIFACTS/maps.log" 2>&1 &
watcher=$!
_pids+=("$watcher")
sleep 0.5
started=$(date +%s%N)
status=0
timeout 30 "$(wine_program)" "$1" >"$ARTIFACTS/second.log" 2>&1 || status=$?
took=$((($(date +%s%N) - started) / 1000000))
sleep 1
kill "$watcher"
[[ "$status" == 0 ]] || fail "the later start ended with status $status"
# Wine takes a second or two to start any program.
((took < 10000)) || fail "the later start took $took ms to end"
# A window mapped meanwhile and gone once the later start has ended was the
# later start's.
for id in $(awk '/^MapNotify/ {getline; sub(/.*window /, ""); sub(/,.*/, ""); print}' "$ARTIFACTS/maps.log"); do
    xwininfo -id "$id" >/dev/null 2>&1 || fail "a window was shown and went again ($id)"
done
[[ "$(in_front)" == "$(hex "$main")" ]] || fail "the main window is not in front of the chart window"
# The keyboard is the main window's: Windows draws the caption of the window
# that has it in the active colour, the chart window's before.
# (Wine, with no window manager, gives the X server's keyboard focus to no
# window: keys go to the window Windows has active.)
screenshot "$ARTIFACTS/after.png"
[[ "$(pixel "$ARTIFACTS/after.png" $main_caption)" == "$active" ]] ||
    fail "the main window's caption is not in the active colour: it does not have the keyboard"
[[ "$(pixel "$ARTIFACTS/after.png" $chart_caption)" != "$active" ]] ||
    fail "the chart window's caption is still in the active colour"
[[ "$(window_geometry "$chart")" == "$chart_at" ]] || fail "the chart window moved"
[[ -n "$(program_window 'Graph Form')" ]] || fail "the chart window went off screen"

# Exit (365, 8, 99 x 41 in the client area) ends the running copy with
# status 0; a start at once, while it ends, is a copy of its own.
click $((cx + 414)) $((cy + 28))
"$(wine_program)" "$1" >"$ARTIFACTS/third.log" 2>&1 &
third=$!
_pids+=("$third")
status="$(wait_exit 20)"
[[ "$status" == "0" ]] || fail "Exit ended the program with status '$status'"
tries=0
until [[ -n "$(program_window 'Vodrin Simulator')" ]]; do
    kill -0 "$third" 2>/dev/null || fail "the start at Exit ended (see $ARTIFACTS/third.log)"
    ((++tries > 300)) && fail "the start at Exit showed no main window"
    sleep 0.1
done
echo "PASS: under Wine: a later start ended with status 0 in $took ms, the running copy's main window in front; a start at Exit is a copy of its own"
