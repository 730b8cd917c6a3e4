#!/usr/bin/env bash
# A pupil brings the chart window forward with Chart, types a reading into
# the light-source grid and sees its bar; a text that is no number brings the
# error box, which Enter closes; Esc goes back to the simulation.
source "$(dirname "$0")/lib.sh"

start_x
start_program "$1"

chart="$(program_window 'Graph Form')"
[[ -n "$chart" ]] || fail "no chart window"
read -r cx cy cw ch <<<"$(window_geometry "$chart")"
[[ "$cx $cy" == "5 5" ]] || fail "chart window at $cx $cy, expected 5 5"

# The main window's Chart button (466, 8, 100 x 41) brings the chart window forward.
click 516 28
shot="$ARTIFACTS/chart-front.png"
screenshot "$shot"
# Screen position of a pixel of the light-source chart PB1 (1, 33 in the window).
pb1() { echo "$((cx + 1 + $1)) $((cy + 33 + $2))"; }
# The y axis of the light-source chart, where the main window stood before.
expect_pixel "$shot" $(pb1 80 150) "0 0 0"
# No bar yet: the Candle bar's place is white.
expect_pixel "$shot" $(pb1 100 150) "255 255 255"

# A click into the Candle edit (Panel3 at 476, 1; Source at 80, 104), then 8 and 0.
click $((cx + 476 + 80 + 20)) $((cy + 1 + 104 + 9))
type_text "80"
shot="$ARTIFACTS/candle-80.png"
screenshot "$shot"
# The Candle bar for 80 covers rows 68 to 259 of the chart: black top edge, yellow inside.
expect_pixel "$shot" $(pb1 100 68) "0 0 0"
expect_pixel "$shot" $(pb1 100 67) "255 255 255"
expect_pixel "$shot" $(pb1 100 150) "255 255 0"
expect_pixel "$shot" $(pb1 100 258) "255 255 0"
expect_pixel "$shot" $(pb1 100 259) "0 0 0"

# Tab walks to the Lamp edit; "1e" is no number: the error box comes up.
key Tab
type_text "1e"
answer_error_box "typing '1e'" box
# "1" was stored before the "e": the White bar stands 1 high (row 257 to 259).
shot="$ARTIFACTS/white-1.png"
screenshot "$shot"
expect_pixel "$shot" $(pb1 160 257) "0 0 0"
expect_pixel "$shot" $(pb1 160 258) "192 192 192"
expect_pixel "$shot" $(pb1 160 256) "255 255 255"
# The Candle bar is still there.
expect_pixel "$shot" $(pb1 100 150) "255 255 0"

# Esc goes back to the simulation: the main window's blue is in front again.
key Escape
shot="$ARTIFACTS/back.png"
screenshot "$shot"
expect_pixel "$shot" 250 230 "0 0 255"
echo "PASS: Chart button, a typed reading drawn as its bar, the error box, Esc"
