#!/usr/bin/env bash
# The program started as a pupil starts it: the main window at the top-left
# corner over the chart window at (5, 5); two real clicks on the carbon
# dioxide arrow make its box read 2; a real click on Exit ends the program with
# status 0.
source "$(dirname "$0")/lib.sh"

start_x
start_program "$1"
# The program's own D-Bus session daemon, started by dbus-run-session.
session_daemons="$(pgrep -P "$PROGRAM_PID" -x dbus-daemon || true)"

main="$(program_window 'Vodrin Simulator')"
chart="$(program_window 'Graph Form')"
[[ -n "$main" ]] || fail "no main window"
[[ -n "$chart" ]] || fail "no chart window"
read -r x y w h <<<"$(window_geometry "$main")"
[[ "$x $y $w $h" == "0 0 569 323" ]] || fail "main window at $x $y $w $h, expected 0 0 569 323"
read -r x y w h <<<"$(window_geometry "$chart")"
[[ "$x $y" == "5 5" ]] || fail "chart window at $x $y, expected 5 5"

shot="$ARTIFACTS/start.png"
screenshot "$shot"
# The main window's blue, in front of the chart window that starts at (5, 5).
expect_pixel "$shot" 250 230 "0 0 255"
# The chart window's silver shows past the main window's right and lower edges.
expect_pixel "$shot" 600 360 "192 192 192"
# The carbon dioxide box reads "0": its middle is white, the digit black.
expect_pixel "$shot" 470 112 "255 255 255"

# Two clicks on the carbon dioxide up arrow (510, 58, 19 x 29).
click 519 72
click 519 72
shot="$ARTIFACTS/co2-2.png"
screenshot "$shot"
convert "$shot" -crop 46x47+467+68 +repage "$ARTIFACTS/co2box-2.png"
convert "$ARTIFACTS/start.png" -crop 46x47+467+68 +repage "$ARTIFACTS/co2box-0.png"
if compare -metric AE "$ARTIFACTS/co2box-0.png" "$ARTIFACTS/co2box-2.png" null: 2>/dev/null; then
    fail "the carbon dioxide box did not change after two clicks"
fi
# It reads "2": its ink, trimmed of the white round it (the left 40 columns,
# clear of the arrows), is the "2" of the temperature box's "25" at start, the
# same face and size on the same white.
ink() { convert "$1" -crop "$2" +repage -fuzz 20% -trim +repage "$3"; }
ink "$shot" 40x47+467+68 "$ARTIFACTS/co2-ink.png"
ink "$ARTIFACTS/start.png" 40x46+467+136 "$ARTIFACTS/temp-ink.png"
size="$(identify -format '%wx%h' "$ARTIFACTS/co2-ink.png")"
convert "$ARTIFACTS/temp-ink.png" -crop "$size+0+0" +repage "$ARTIFACTS/digit-2.png"
[[ "$(identify -format '%wx%h' "$ARTIFACTS/digit-2.png")" == "$size" ]] \
    || fail "the carbon dioxide box's text ($size) is wider than the digit 2"
differ="$(compare -metric AE -fuzz 10% "$ARTIFACTS/co2-ink.png" "$ARTIFACTS/digit-2.png" null: 2>&1 || true)"
[[ "$differ" == "0" ]] || fail "the carbon dioxide box does not read 2 ($differ pixels differ from the digit)"

# Exit (365, 8, 99 x 41).
click 414 28
status="$(wait_exit 10)"
[[ "$status" == "0" ]] || fail "Exit ended the program with status '$status'"
sleep 0.5
for daemon in $session_daemons; do
    # Gone, or dead and only waiting to be reaped by init.
    state="$(ps -o stat= -p "$daemon" || true)"
    [[ -z "$state" || "$state" == Z* ]] || fail "the program's D-Bus daemon $daemon was left behind"
done
echo "PASS: start-up, carbon dioxide arrow to 2, Exit"
