#!/usr/bin/env bash
# The Windows program under Wine looks as the Linux program does: the same
# pupil's steps are taken in both, each in an X server of its own with no
# window manager, and the client areas they show are compared pixel by pixel:
# the main window; the chart window on each of its four tabs; "You do not
# have enough points to print" after Print with no readings; the error box of
# a refused reading ("1e"); the chart with the readings typed. Exit then ends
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
# (inside the frame Wine draws, of the size the Linux window has).
declare -A size
client_of() {
    local id
    id="$(wait_window "$1")"
    if [[ $side == linux ]]; then
        local geometry
        geometry="$(window_geometry "$id")"
        size[$1]="$(cut -d' ' -f3,4 <<<"$geometry")"
        echo "$geometry"
    else
        client_geometry "$id" ${size[$1]}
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
steps() {
    local main chart
    main="$(client_of 'Vodrin Simulator')"
    shoot main "$main"
    # Chart (466, 8, 100 x 41) brings the chart window forward.
    in_window "$main" 516 28
    chart="$(client_of 'Graph Form')"
    shoot chart-0 "$chart"
    local tab
    for tab in 1 2 3; do
        in_window "$chart" "${tabs[tab]}" 17
        shoot "chart-$tab" "$chart"
    done
    in_window "$chart" "${tabs[0]}" 17
    # Print (398, 2, 75 x 31) with no readings: not enough points.
    in_window "$chart" 435 17
    shoot twit "$(client_of Twit)"
    key Return
    # The Candle edit (the grid at 476, 1; the edit at 80, 104): 80, then
    # Tab to the Lamp edit and "1e", which is no number.
    in_window "$chart" $((476 + 80 + 20)) $((1 + 104 + 9))
    type_text 80
    key Tab
    type_text 1e
    shoot error "$(client_of 'Brenquist School')"
    key Return
    sleep 0.5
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
start_x
start_wine_prefix
start_windows_program "$exe"
steps

for name in main chart-0 chart-1 chart-2 chart-3 twit error readings; do
    same_pixels "$ARTIFACTS/wine-$name.png" "$ARTIFACTS/linux-$name.png" "$name"
done

# Esc back to the main window, then Exit (365, 8, 99 x 41).
key Escape
read -r x y _ _ <<<"$(client_of 'Vodrin Simulator')"
click $((x + 414)) $((y + 28))
status="$(wait_exit 20)"
[[ "$status" == "0" ]] || fail "Exit ended the program with status '$status'"
echo "PASS: under Wine the main window, the four charts, the two dialogs and the typed readings look as on Linux; Exit with status 0"
