#!/usr/bin/env bash
# The Windows program under Wine looks as the Linux program does: the same
# pupil's steps are taken in both, each in an X server of its own with no
# window manager, and the client areas they show are compared pixel by
# pixel: the main window; its Help; the chart window on each of its four
# tabs; "You do not have enough points to print" after Print with no
# readings, its frame at its design place (249, 174); the error box of a
# refused reading ("1e"); the chart with the readings typed. Exit then ends
# the Windows program with status 0. The pictures are kept in $ARTIFACTS,
# and where two differ, their difference as diff-NAME.png.
#   test_wine_look.sh VODRIN_EXE LINUX_VODRIN
source "$(dirname "$0")/winelib.sh"
exe="$1"
linux="$2"
[[ -x "$linux" ]] || fail "no Linux program at $linux to compare with"

# The middles of the chart window's tabs along its top (the tab strip at
# 1, 0; each tab as wide as its caption).
tabs=(47 154 260 345)

# Where the client area of the window titled NAME is, "x y w h", in the
# Linux program's screen (a window is its client area there) and in Wine's
# (inside the frame Wine draws, of the size the Linux window has, which is
# written down as KEY's size: this runs in $(...), whose variables are lost).
# A third argument, "w h", names the size of the part compared instead.
client_of() {
    local key="$1" id
    id="$(wait_window "$2")"
    if [[ $side == linux ]]; then
        local geometry
        geometry="$(window_geometry "$id")"
        if [[ -n "${3:-}" ]]; then
            geometry="$(cut -d' ' -f1,2 <<<"$geometry") $3"
        fi
        cut -d' ' -f3,4 <<<"$geometry" >"$ARTIFACTS/size-$key"
        echo "$geometry"
    else
        client_geometry "$id" $(cat "$ARTIFACTS/size-$key")
    fi
}

# The pupil's steps; each picture is $ARTIFACTS/$side-NAME.png.
shoot() {
    local name="$1" area="$2" shot="$ARTIFACTS/$side-screen.png"
    screenshot "$shot"
    crop "$shot" "$area" "$ARTIFACTS/$side-$name.png"
}
in_window() {
    local x y
    read -r x y _ _ <<<"$1"
    click $((x + $2)) $((y + $3))
}
# Enter, with the pointer over the dialog: with no window manager the X
# server gives the keys to the window under the pointer, and Wine takes them
# for the window it is over, not for its active window, as Qt on Linux does.
answer() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
    key "${3:-Return}"
    local tries=0
    while [[ -n "$(program_window "${2:-Brenquist School}")" ]]; do
        ((++tries > 50)) && fail "the dialog did not close with Enter"
        sleep 0.1
    done
}
# The outer frame of the window titled NAME is at "x y": without a window
# manager a window on Linux is its client area, and under Wine its X window
# is the whole frame.
frame_at() {
    local x y w h
    read -r x y w h <<<"$(window_geometry "$(program_window "$1")")"
    [[ "$x $y" == "$2" ]] || fail "$side: the frame of '$1' ($w x $h) is at $x $y, not at $2"
}
steps() {
    local main chart
    main="$(client_of main 'Vodrin Simulator')"
    shoot main "$main"
    # Help (8, 275, 106 x 42): the advice, in the narrowed DejaVu Sans; Esc
    # closes it. The dialog is designed by its outer size, 340 x 281: with no
    # frame on Linux its client area is that large, inside Windows' frame it
    # is the 332 x 254 its controls are laid out in, which are compared.
    local box
    in_window "$main" 61 296
    box="$(client_of help HelpForm1 "332 254")"
    shoot help "$box"
    answer "$box" HelpForm1 Escape
    # Chart (466, 8, 100 x 41) brings the chart window forward.
    in_window "$main" 516 28
    chart="$(client_of chart 'Graph Form')"
    shoot chart-0 "$chart"
    local tab
    for tab in 1 2 3; do
        in_window "$chart" "${tabs[tab]}" 17
        shoot "chart-$tab" "$chart"
    done
    in_window "$chart" "${tabs[0]}" 17
    # Print (398, 2, 75 x 31) with no readings: not enough points.
    in_window "$chart" 435 17
    box="$(client_of twit Twit)"
    frame_at Twit "249 174"
    shoot twit "$box"
    answer "$box" Twit
    # The Candle edit (the grid at 476, 1; the edit at 80, 104): 80, then
    # Tab to the Lamp edit and "1e", which is no number.
    in_window "$chart" $((476 + 80 + 20)) $((1 + 104 + 9))
    type_text 80
    key Tab
    type_text 1e
    box="$(client_of error 'Brenquist School')"
    shoot error "$box"
    answer "$box"
    shoot readings "$chart"
}

side=linux
start_x
start_linux_program "$linux"
steps
kill "$PROGRAM_CHILD"
wait "$PROGRAM_PID" 2>/dev/null || true
unset PROGRAM_CHILD

side=wine
# An X server of its own; lib.sh would otherwise read the first one's number,
# which its file holds until the new server has truncated it.
rm -f "$ARTIFACTS/displayfd"
start_x
start_wine_prefix
start_windows_program "$exe"
steps

# The bubbles in the main window's gas tube (56, 122, 39 x 76) rise on a
# timer of their own, a frame every 833 ms: the two programs are seldom
# caught at the same frame, and the tube is left out.
same_pixels "$ARTIFACTS/wine-main.png" "$ARTIFACTS/linux-main.png" main "56 122 39 76"
for name in help chart-1 chart-2 chart-3 twit error; do
    same_pixels "$ARTIFACTS/wine-$name.png" "$ARTIFACTS/linux-$name.png" "$name"
done
# The Candle edit, where the keyboard goes as the chart window comes
# forward, is left out of the first chart: Windows gives the window the
# keyboard and the edit's text cursor blinks there, caught on or off; an X
# server with no window manager gives it to no window.
same_pixels "$ARTIFACTS/wine-chart-0.png" "$ARTIFACTS/linux-chart-0.png" chart-0 "$((476 + 78)) 102 62 22"
# The Lamp edit, which had the keyboard when the error box came, is left out:
# as the box closes Windows gives the keyboard back to the chart window, and
# the edit selects its text as it takes it; an X server with no window
# manager gives it to no window, and the text stays as typed.
same_pixels "$ARTIFACTS/wine-readings.png" "$ARTIFACTS/linux-readings.png" readings "$((476 + 78)) 126 62 22"

# Esc back to the main window, then Exit (365, 8, 99 x 41).
key Escape
read -r x y _ _ <<<"$(client_of main 'Vodrin Simulator')"
click $((x + 414)) $((y + 28))
status="$(wait_exit 20)"
[[ "$status" == "0" ]] || fail "Exit ended the program with status '$status'"
echo "PASS: under Wine the main window, Help, the four charts, the two dialogs and the typed readings look as on Linux; Exit with status 0"
