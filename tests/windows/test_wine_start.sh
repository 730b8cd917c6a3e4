#!/usr/bin/env bash
# The Windows program started under Wine as a pupil starts it, with no window
# manager (Wine draws Windows' own frames): the main window's outer frame at
# the top-left corner with a client area of 569 x 323, the chart window's
# frame behind it at (5, 5), both titled as designed; a real click on Exit
# ends the program with status 0.
#   test_wine_start.sh VODRIN_EXE
source "$(dirname "$0")/winelib.sh"

start_x
start_wine_prefix
start_windows_program "$1"

main="$(program_window 'Vodrin Simulator')"
chart="$(program_window 'Graph Form')"
[[ -n "$main" ]] || fail "no main window"
[[ -n "$chart" ]] || fail "no chart window"

# The titles stand to the right of the caption, as on Linux.
title="$(xdotool getwindowname "$main")"
[[ "$title" == "$(printf '%54s' '')Vodrin Simulator" ]] || fail "main window titled '$title'"
title="$(xdotool getwindowname "$chart")"
[[ "$title" == "$(printf '%55s' '')Graph Form" ]] || fail "chart window titled '$title'"

# Without a window manager each X window is the whole Windows window, frame
# and all.
read -r x y w h <<<"$(window_geometry "$main")"
[[ "$x $y" == "0 0" ]] || fail "main window's frame at $x $y, expected 0 0"
# A frame as wide at the left, right and bottom, and a title bar above.
border=$(((w - 569) / 2))
caption=$((h - 323 - 2 * border))
((w - 569 == 2 * border && border >= 0 && caption > 0)) ||
    fail "main window's frame $w x $h holds no client area of 569 x 323"
read -r x y cw ch <<<"$(window_geometry "$chart")"
[[ "$x $y" == "5 5" ]] || fail "chart window's frame at $x $y, expected 5 5"

# The main window in front of the chart window: earlier in xwininfo's list
# of the root's children, which runs from the top of the stack down.
order="$(xwininfo -root -children | awk '/^ +0x/ {print $1}')"
main_at="$(grep -nix "$(printf '0x%x' "$main")" <<<"$order" | cut -d: -f1)"
chart_at="$(grep -nix "$(printf '0x%x' "$chart")" <<<"$order" | cut -d: -f1)"
[[ -n "$main_at" && -n "$chart_at" ]] || fail "the windows are not children of the root"
((main_at < chart_at)) || fail "the chart window is in front of the main window"

shot="$ARTIFACTS/start.png"
screenshot "$shot"
# The main window's blue, in its client area, in front of the chart window.
expect_pixel "$shot" $((border + 250)) $((border + caption + 230)) "0 0 255"

# Exit (365, 8, 99 x 41 in the client area).
click $((border + 414)) $((border + caption + 28))
status="$(wait_exit 20)"
[[ "$status" == "0" ]] || fail "Exit ended the program with status '$status'"
echo "PASS: under Wine: frames placed, titles, main window in front, Exit with status 0"
