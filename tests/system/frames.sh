# The windows' frames and places as a pupil meets them, under the window
# manager named in $WM (none: no window manager, so every frame is its
# window's client area). Sourced by test_frames_*.sh with $WM set.
#
# Positions are of outer frames and sizes of client areas: the main window's
# frame at the top-left corner, the chart window's at (5, 5) at every
# showing, each dialog's at its place or centred on the screen, at its first
# showing and again at a later one. Window managers that tell a wrong frame
# before a window is mapped (mutter and marco tell none for a window without
# a close box) are caught by measuring every window by its real frame. Each window
# offers the window manager a close function only where it has a close box,
# and never minimise or maximise. The main window starts active with the
# keyboard on the lamp's scroll bar and refuses a close request; the chart
# window's close box hides it; the grid toggle gives client widths 463 and 632.
# Nothing leaves a pupil stuck: a dialog minimised by a task bar's request
# comes back at once and takes the next click; one put behind by a Lower
# request comes to the front at a click on a window it holds still; a
# maximise request leaves a dialog its size; the main and chart windows,
# minimised, come back with Vodrin and Chart; dialogs reopen at their places
# at every showing; the chart window is never seen away from (5, 5).
# The plant-died dialog ends the run, and the program with it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Checks a window's frame position, client size and close function.
expect_window() {
    local id="$1" what="$2" place="$3" size="$4" functions="$5"
    local fx fy fw fh cx cy cw ch
    read -r fx fy fw fh <<<"$(frame_geometry "$id")"
    read -r cx cy cw ch <<<"$(window_geometry "$id")"
    [[ "$fx $fy" == "$place" ]] || fail "$what: frame at $fx $fy, expected $place ($WM)"
    [[ "$cw $ch" == "$size" ]] || fail "$what: client area $cw x $ch, expected $size ($WM)"
    ((cx >= fx && cy >= fy && cx + cw <= fx + fw && cy + ch <= fy + fh)) ||
        fail "$what: client area $cx $cy $cw $ch outside its frame $fx $fy $fw $fh"
    if [[ "$WM" == none ]]; then
        [[ "$cx $cy $cw $ch" == "$fx $fy $fw $fh" ]] || fail "$what: a frame without a window manager"
    fi
    local offered
    offered="$(wm_functions "$id")"
    [[ "$offered" == "$functions" ]] || fail "$what offers '$offered', expected '$functions'"
}

# Where a framed window's frame is centred on the 1024 x 768 screen.
centred() {
    local fx fy fw fh
    read -r fx fy fw fh <<<"$(frame_geometry "$1")"
    echo "$(((1024 - fw) / 2)) $(((768 - fh) / 2))"
}

# A screen point of a window's client area.
client_point() {
    local cx cy cw ch
    read -r cx cy cw ch <<<"$(window_geometry "$1")"
    echo "$((cx + $2)) $((cy + $3))"
}

# A real click on the window manager's close box of a framed window.
click_close_box() {
    local fx fy fw fh
    read -r fx fy fw fh <<<"$(frame_geometry "$1")"
    case "$WM" in
    openbox) click $((fx + fw - 11)) $((fy + 9)) ;;
    xfwm4) click $((fx + fw - 16)) $((fy + 15)) ;;
    mutter) click $((fx + fw - 20)) $((fy + 18)) ;;
    marco) click $((fx + fw - 12)) $((fy + 11)) ;;
    *) close_request "$1" ;;
    esac
}

crop() { # crop SHOT X Y W H OUT
    convert "$1" -crop "$4x$5+$2+$3" +repage "$6"
}

# Whether a window is on screen (its WM_STATE Normal), not minimised.
on_screen() {
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal' ||
        { [[ "$WM" == none ]] && xwininfo -id "$1" | grep -q 'IsViewable'; }
}

# The id of the window that has the keyboard.
focused() { xdotool getwindowfocus; }

start_x
start_wm "$WM"
# Where the chart window's frame stands, every few milliseconds from before
# the program starts until it has settled: it must never be seen elsewhere.
(
    end=$((SECONDS + 8))
    while ((SECONDS < end)); do
        id="$(xdotool search --onlyvisible --name 'Graph Form' 2>/dev/null | head -n1 || true)"
        [[ -n "$id" ]] && echo "$(frame_geometry "$id" 2>/dev/null || true)"
        sleep 0.01
    done
) >"$ARTIFACTS/chart-places.log" 2>&1 &
chart_watch=$!
start_program "$1"

main="$(wait_window 'Vodrin Simulator')"
chart="$(wait_window 'Graph Form')"
expect_window "$main" "main window" "0 0" "569 323" ""
expect_window "$chart" "chart window" "5 5" "632 389" "close"
wait "$chart_watch" || true
grep -q . "$ARTIFACTS/chart-places.log" || fail "the chart window was never seen at start ($WM)"
if away="$(grep -v '^5 5 ' "$ARTIFACTS/chart-places.log" | head -n1)" && [[ -n "$away" ]]; then
    fail "the chart window was seen at '$away' before it stood at 5 5 ($WM)"
fi

# The main window is active, with the keyboard on the lamp's scroll bar: the
# Left key moves the lamp closer and the distance number changes.
[[ "$(xdotool getwindowfocus)" == "$main" ]] || fail "the main window does not have the keyboard ($WM)"
read -r lx ly <<<"$(client_point "$main" 460 251)"
screenshot "$ARTIFACTS/before-left.png"
key Left
screenshot "$ARTIFACTS/after-left.png"
crop "$ARTIFACTS/before-left.png" "$lx" "$ly" 57 23 "$ARTIFACTS/distance-0.png"
crop "$ARTIFACTS/after-left.png" "$lx" "$ly" 57 23 "$ARTIFACTS/distance-1.png"
if compare -metric AE "$ARTIFACTS/distance-0.png" "$ARTIFACTS/distance-1.png" null: 2>/dev/null; then
    fail "the Left key did not move the lamp ($WM)"
fi

# The main window refuses a close request, and Alt+F4 where the window
# manager offers it.
close_request "$main"
[[ "$WM" != none ]] && key alt+F4 && sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "a close request ended the program ($WM)"
[[ "$(program_window 'Vodrin Simulator')" == "$main" ]] || fail "a close request hid the main window ($WM)"

# Chart brings the chart window forward; its grid toggle: narrow, then wide.
click $(client_point "$main" 516 28)
click $(client_point "$chart" 80 365)
read -r _ _ cw _ <<<"$(window_geometry "$chart")"
[[ "$cw" == 463 ]] || fail "narrow chart window is $cw wide, expected 463 ($WM)"
screenshot "$ARTIFACTS/narrow.png"
read -r rx ry <<<"$(client_point "$chart" 462 200)"
[[ "$(pixel "$ARTIFACTS/narrow.png" "$rx" "$ry")" != "0 128 0" ]] || fail "the narrow window shows the grid ($WM)"
click $(client_point "$chart" 80 365)
read -r _ _ cw _ <<<"$(window_geometry "$chart")"
[[ "$cw" == 632 ]] || fail "wide chart window is $cw wide, expected 632 ($WM)"

# Moved away and closed by its close box, the chart window is only hidden;
# Chart shows it again with its frame at (5, 5).
xdotool windowmove "$chart" 200 150
sleep 0.5
click_close_box "$chart"
[[ -z "$(program_window 'Graph Form')" ]] || fail "the close box did not hide the chart window ($WM)"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "closing the chart window ended the program ($WM)"
click $(client_point "$main" 516 28)
chart="$(wait_window 'Graph Form')"
expect_window "$chart" "chart window shown again" "5 5" "632 389" "close"

# Minimised (where the window manager lets it be), the main window comes
# back, in front and with the keyboard, at Vodrin; the chart window at Chart.
brought_back() { # WINDOW WHAT, then the button's window and point, then expect_window's place, size, functions
    local id="$1" what="$2"
    wm_request minimise "$id"
    click $(client_point "$3" "$4" "$5")
    sleep 0.3
    on_screen "$id" || fail "the minimised $what was not brought back ($WM)"
    [[ "$(focused)" == "$id" ]] || fail "the $what came back without the keyboard ($WM)"
    expect_window "$id" "$what brought back" "$6" "$7" "$8"
}
brought_back "$main" "main window" "$chart" 220 365 "0 0" "569 323" ""
brought_back "$chart" "chart window" "$main" 516 28 "5 5" "632 389" "close"

# The printer setup dialog: its frame at (23, 315) at every showing, no
# close box; Esc cancels.
for showing in 1 2 3 4; do
    click $(client_point "$chart" 440 363)
    setit="$(wait_window 'Printer setup')"
    expect_window "$setit" "printer setup, showing $showing" "23 315" "276 123" ""
    ((showing == 1)) && screenshot "$ARTIFACTS/printer-setup.png"
    key Escape
    [[ -z "$(program_window 'Printer setup')" ]] || fail "Esc did not close the printer setup ($WM)"
done

# Print with no readings: the not-enough-points dialog at (249, 174), a
# close box; Esc closes it.
click $(client_point "$chart" 435 17)
twit="$(wait_window '^Twit$')"
expect_window "$twit" "not enough points" "249 174" "200 104" "close"
key Escape
[[ -z "$(program_window '^Twit$')" ]] || fail "Esc did not close the not-enough-points dialog ($WM)"

# Back to the simulation (Esc in the chart window), then the help dialog:
# its whole window 340 x 281 at (229, 130), a close box, never minimise or maximise.
key Escape
click $(client_point "$main" 61 296)
help="$(wait_window 'HelpForm1')"
read -r fx fy fw fh <<<"$(frame_geometry "$help")"
read -r _ _ cw ch <<<"$(window_geometry "$help")"
# A frame thicker than 340 x 281 leaves room for never cuts the client area
# below the 332 x 254 its controls need.
want_w=$((340 - (fw - cw) > 332 ? 340 - (fw - cw) : 332))
want_h=$((281 - (fh - ch) > 254 ? 281 - (fh - ch) : 254))
[[ "$fx $fy $cw $ch" == "229 130 $want_w $want_h" ]] ||
    fail "help window at $fx $fy with client $cw x $ch, expected 229 130 $want_w x $want_h ($WM)"
[[ "$(wm_functions "$help")" == "close" ]] || fail "help offers '$(wm_functions "$help")' ($WM)"
# Maximised where the window manager allows it (kwin), it goes back to its
# size and place: its contents would stand in a corner of the screen.
wm_request maximise "$help"
sleep 0.3
read -r fx fy _ _ <<<"$(frame_geometry "$help")"
read -r _ _ cw ch <<<"$(window_geometry "$help")"
[[ "$fx $fy $cw $ch" == "229 130 $want_w $want_h" ]] ||
    fail "help window maximised to $fx $fy with client $cw x $ch ($WM)"
key Escape
click $(client_point "$main" 61 296)
help="$(wait_window 'HelpForm1')"
read -r fx fy _ _ <<<"$(frame_geometry "$help")"
[[ "$fx $fy" == "229 130" ]] || fail "help window shown again at $fx $fy, expected 229 130 ($WM)"
key Escape

# A topic dialog at its place, centred, at every showing.
for showing in 1 2 3 4; do
    click $(client_point "$main" 549 153)
    topic="$(wait_window 'About Temperature')"
    expect_window "$topic" "temperature topic, showing $showing" "$(centred "$topic")" "298 237" "close"
    ((showing == 1)) && first="$(frame_geometry "$topic")"
    [[ "$(frame_geometry "$topic")" == "$first" ]] ||
        fail "temperature topic at $(frame_geometry "$topic") at showing $showing, first at $first ($WM)"
    key Return
done

# The other topic dialogs and the about box, centred, each with a close box.
for opener in "549 153|About Temperature|298 237" "551 279|^About$|385 224" "309 28|^About$|340 378"; do
    IFS='|' read -r at title size <<<"$opener"
    click $(client_point "$main" $at)
    dialog="$(wait_window "$title")"
    expect_window "$dialog" "dialog '$title' opened at $at" "$(centred "$dialog")" "$size" "close"
    key Return
    [[ -z "$(program_window "$title")" ]] || fail "Enter did not close '$title' ($WM)"
done

# A topic dialog, centred frame and all, with a close box.
click $(client_point "$main" 549 87)
topic="$(wait_window 'About Carbon Dioxide')"
expect_window "$topic" "carbon dioxide topic" "$(centred "$topic")" "298 242" "close"
# Moved by the pupil, it reopens where it was left, not centred again.
xdotool windowmove "$topic" 100 80
sleep 0.5
read -r mx my _ _ <<<"$(frame_geometry "$topic")"
key Return
click $(client_point "$main" 549 87)
topic="$(wait_window 'About Carbon Dioxide')"
expect_window "$topic" "carbon dioxide topic shown again" "$mx $my" "298 242" "close"
key Return

# The warning: centred, no close box.
for _ in $(seq 9); do click $(client_point "$main" 519 72); done
warning="$(wait_window '^Warning$')"
expect_window "$warning" "warning" "$(centred "$warning")" "349 104" ""
screenshot "$ARTIFACTS/warning.png"
# Minimised by a task bar's request, it comes back at once, where it was.
place="$(frame_geometry "$warning")"
wm_request minimise "$warning"
on_screen "$warning" || fail "the minimised warning stayed out of sight ($WM)"
[[ "$(frame_geometry "$warning")" == "$place" ]] ||
    fail "the warning came back at $(frame_geometry "$warning"), not $place ($WM)"
# Put behind the other windows, it comes to the front, with the keyboard,
# at a click on the main window it holds still.
wm_request lower "$warning"
click $(client_point "$main" 70 150)
sleep 0.3
[[ "$(focused)" == "$warning" ]] || fail "a click on the main window left the warning behind ($WM)"
# It takes the next click: its OK button closes it.
click $(client_point "$warning" 278 79)
[[ -z "$(program_window '^Warning$')" ]] || fail "a click on OK did not close the warning ($WM)"

# Raised to 10, which the leak takes 80 s to bring below 9, the carbon
# dioxide kills the plant 65 s after the warning: the plant-died dialog,
# centred with a close box; Sorry (Enter) ends the program.
click $(client_point "$main" 519 72)
tries=0
until [[ -n "$(program_window '^Zelbo$')" ]]; do
    ((++tries > 800)) && fail "no plant-died dialog 80 s after the warning ($WM)"
    sleep 0.1
done
zelbo="$(wait_window '^Zelbo$')"
expect_window "$zelbo" "plant died" "$(centred "$zelbo")" "449 271" "close"
screenshot "$ARTIFACTS/plant-died.png"
key Return
status="$(wait_exit 10)"
[[ "$status" == "0" ]] || fail "the plant-died dialog ended the program with status '$status' ($WM)"
echo "PASS: frames and places of every window, title-bar functions, keyboard and close requests ($WM)"
