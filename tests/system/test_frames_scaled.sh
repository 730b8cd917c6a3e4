#!/usr/bin/env bash
# The windows' places at 125 % and 150 % display scaling: the X server's
# Xft.dpi at 120 and 144, by which Qt scales the program, under openbox,
# whose frame is as many device pixels at every scaling. Places and sizes
# are designed in device-independent pixels; each is checked on the device
# pixel Qt gives that place on a screen of no frames (5 at 125 % is 6, at
# 150 % 8): the main window's frame at the corner, the chart window's at
# (5, 5), Help's whole window 340 x 281 at (229, 130), the not-enough-points
# dialog's frame at (249, 174) and the warning's centred on the screen.
#   test_frames_scaled.sh PROGRAM
# Runs itself once at each scaling.
if [[ -z "${DPI:-}" ]]; then
    for dpi in 120 144; do
        DPI=$dpi bash "$0" "$@" || exit 1
    done
    exit 0
fi
source "$(dirname "$0")/lib.sh"
WM=openbox

# Device pixels of a length or place in device-independent ones, rounded as
# Qt rounds them (halves away from zero).
dev() { awk -v v="$1" -v d="$DPI" 'BEGIN { x = v * d / 96; printf "%d", (x < 0 ? -int(-x + 0.5) : int(x + 0.5)) }'; }
client_point() {
    local cx cy cw ch
    read -r cx cy cw ch <<<"$(window_geometry "$1")"
    echo "$((cx + $(dev "$2"))) $((cy + $(dev "$3")))"
}
expect_frame_at() { # ID WHAT X Y (device-independent)
    local fx fy fw fh
    read -r fx fy fw fh <<<"$(frame_geometry "$1")"
    [[ "$fx $fy" == "$(dev "$3") $(dev "$4")" ]] ||
        fail "$2: frame at $fx $fy, expected $(dev "$3") $(dev "$4") ($3 $4 at $DPI dpi)"
}
expect_client_size() { # ID WHAT W H (device-independent)
    local cx cy cw ch
    read -r cx cy cw ch <<<"$(window_geometry "$1")"
    [[ "$cw $ch" == "$(dev "$3") $(dev "$4")" ]] ||
        fail "$2: client area $cw x $ch, expected $(dev "$3") x $(dev "$4") ($3 x $4 at $DPI dpi)"
}

start_x
# What a desktop's display settings write for Qt (and Xft) to read.
xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$DPI"
start_wm "$WM"
start_program "$1"

main="$(wait_window 'Vodrin Simulator')"
chart="$(wait_window 'Graph Form')"
expect_frame_at "$main" "main window" 0 0
expect_client_size "$main" "main window" 569 323
expect_frame_at "$chart" "chart window" 5 5
expect_client_size "$chart" "chart window" 632 389

# Help, designed by its whole window: its size within 2 device pixels, as
# each side of the frame is rounded to whole device-independent pixels and
# Qt asks the window manager to size a window that can be resized in steps
# of one device-independent pixel, rounded: 2 device pixels at 150 %.
click $(client_point "$main" 61 296)
help="$(wait_window 'HelpForm1')"
expect_frame_at "$help" "help" 229 130
read -r _ _ fw fh <<<"$(frame_geometry "$help")"
((fw - $(dev 340) <= 2 && $(dev 340) - fw <= 2 && fh - $(dev 281) <= 2 && $(dev 281) - fh <= 2)) ||
    fail "help's whole window $fw x $fh, expected $(dev 340) x $(dev 281) at $DPI dpi"
key Escape
[[ -z "$(program_window 'HelpForm1')" ]] || fail "Esc did not close help"

# Print with no readings: the not-enough-points dialog at its place.
click $(client_point "$main" 516 28)
click $(client_point "$chart" 435 17)
twit="$(wait_window '^Twit$')"
expect_frame_at "$twit" "not enough points" 249 174
expect_client_size "$twit" "not enough points" 200 104
key Escape
[[ -z "$(program_window '^Twit$')" ]] || fail "Esc did not close the not-enough-points dialog"
key Escape

# The warning (too much carbon dioxide), centred: within a device pixel of
# the middle of the screen, less than a device-independent pixel.
for _ in $(seq 9); do click $(client_point "$main" 519 72); done
warning="$(wait_window '^Warning$')"
read -r fx fy fw fh <<<"$(frame_geometry "$warning")"
cx=$(((1024 - fw) / 2)) cy=$(((768 - fh) / 2))
((fx - cx <= 1 && cx - fx <= 1 && fy - cy <= 1 && cy - fy <= 1)) ||
    fail "warning's frame $fw x $fh at $fx $fy, centred is $cx $cy at $DPI dpi"
expect_client_size "$warning" "warning" 349 104
click $(client_point "$warning" 278 79)
[[ -z "$(program_window '^Warning$')" ]] || fail "OK did not close the warning"

# Exit (365, 8, 99 x 41) ends the program.
click $(client_point "$main" 414 28)
status="$(wait_exit 20)"
[[ "$status" == 0 ]] || fail "Exit ended the program with status '$status'"
echo "PASS: at $DPI dpi under $WM: every frame on its device pixel"
