#!/usr/bin/env bash
# A spreadsheet cell pasted into a grid edit through the real clipboard
# ("55" and a line break) is taken as 55, without an error box; once the grid
# button has lost its Alt+H shortcut, Alt+H in an edit types nothing.
source "$(dirname "$0")/lib.sh"

start_x
start_program "$1"

chart="$(program_window 'Graph Form')"
[[ -n "$chart" ]] || fail "no chart window"
read -r cx cy _ _ <<<"$(window_geometry "$chart")"
pb1() { echo "$((cx + 1 + $1)) $((cy + 33 + $2))"; }

# No error box comes up within a second.
expect_no_error_box() {
    sleep 1
    [[ -z "$(program_window 'Brenquist School')" ]] || {
        screenshot "$ARTIFACTS/error-$1.png"
        fail "an error box after $1"
    }
}

# Chart (466, 8, 100 x 41) brings the chart window forward; its grid button
# (0, 344, 161 x 42), clicked twice, ends with the caption "Hide Data Grid".
click 516 28
click $((cx + 80)) $((cy + 365))
click $((cx + 80)) $((cy + 365))

# The spreadsheet's cell on the clipboard, served by xclip until the test ends.
printf '55\n' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
_pids+=($!)
sleep 0.3
# Into the Candle edit (Panel3 at 476, 1; Source at 80, 104), Ctrl+V.
click $((cx + 476 + 80 + 20)) $((cy + 1 + 104 + 9))
key ctrl+v
expect_no_error_box "pasting '55' and a line break"
# The Candle bar for 55 covers rows 128 to 259 of the chart.
shot="$ARTIFACTS/candle-55.png"
screenshot "$shot"
expect_pixel "$shot" $(pb1 100 127) "255 255 255"
expect_pixel "$shot" $(pb1 100 128) "0 0 0"
expect_pixel "$shot" $(pb1 100 200) "255 255 0"

# Alt+H in the Lamp edit types nothing: no "h", so no error box.
key Tab
type_text "3"
key alt+h
expect_no_error_box "Alt+H in the Lamp edit"
# The grid still takes readings: Green, 40.
key Tab
type_text "40"
expect_no_error_box "typing 40 after Alt+H"
echo "PASS: a pasted spreadsheet cell, Alt+H in a grid edit"
