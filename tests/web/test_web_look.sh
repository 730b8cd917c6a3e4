#!/usr/bin/env bash
# The browser's program in Chromium looks as the Linux program does: the
# same pupil's steps are taken in both, the Linux program in an X server of
# its own with no window manager, and the client areas they show are
# compared pixel by pixel: the main window; its Help; the chart window on
# each of its four tabs; "You do not have enough points to print" after
# Print with no readings, its frame at its design place (249, 174); the error
# box of a refused reading ("1e"); the chart with the readings typed. The
# browser's console shows no error. The pictures are kept in $ARTIFACTS, and
# where two differ, their difference as diff-NAME.png.
#   test_web_look.sh BROWSER_FOLDER LINUX_VODRIN
source "$(dirname "$0")/../system/lib.sh"
folder="$1"
linux="$2"
[[ -x "$linux" ]] || fail "no Linux program at $linux to compare with"
[[ -f "$folder/index.html" ]] || fail "no browser's program in $folder (bash scripts/web.sh)"

tabs=(47 154 260 345)
sizes=()

# The client area of the window titled NAME, "x y w h" (a window is its
# client area with no window manager); "w h" narrows it to the part
# compared. Its size goes to sizes.json for the browser's side.
client_of() {
    local geometry
    geometry="$(window_geometry "$(wait_window "$2")")"
    if [[ -n "${3:-}" ]]; then
        geometry="$(cut -d' ' -f1,2 <<<"$geometry") $3"
    fi
    echo "$geometry"
}
shoot() {
    local name="$1" x y w h shot="$ARTIFACTS/linux-screen.png"
    read -r x y w h <<<"$2"
    screenshot "$shot"
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage "$ARTIFACTS/linux-$name.png"
    echo "\"$name\": [$w, $h]," >>"$ARTIFACTS/sizes.part"
}
in_window() {
    local x y
    read -r x y _ _ <<<"$1"
    click $((x + $2)) $((y + $3))
}
answer() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove --sync $((x + w / 2)) $((y + h / 2))
    key "${3:-Return}"
    sleep 0.3
}

rm -f "$ARTIFACTS/sizes.part"
start_x
start_program "$linux"
main="$(client_of main 'Vodrin Simulator')"
shoot main "$main"
in_window "$main" 61 296
box="$(client_of help HelpForm1 "332 254")"
shoot help "$box"
answer "$box" HelpForm1 Escape
in_window "$main" 516 28
chart="$(client_of chart 'Graph Form')"
shoot chart-0 "$chart"
for tab in 1 2 3; do
    in_window "$chart" "${tabs[tab]}" 17
    shoot "chart-$tab" "$chart"
done
in_window "$chart" "${tabs[0]}" 17
in_window "$chart" 435 17
box="$(client_of twit Twit)"
shoot twit "$box"
answer "$box" Twit
in_window "$chart" $((476 + 80 + 20)) $((1 + 104 + 9))
type_text 80
key Tab
type_text 1e
box="$(client_of error 'Brenquist School')"
shoot error "$box"
answer "$box"
shoot readings "$chart"
{ echo "{"; sed '$ s/,$//' "$ARTIFACTS/sizes.part"; echo "}"; } >"$ARTIFACTS/sizes.json"

/usr/bin/python3 "$(dirname "$0")/look.py" "$folder" "$ARTIFACTS" || fail "the browser's side of the steps failed"

# Anti-aliased text may differ by one level of 255 in a channel: in the
# browser Qt blends text into the windows without the processor's vector
# instructions, and rounds a few edge pixels of a glyph the other way.
# Nothing else may differ.
levels=1
# The bubbles in the gas tube (56, 122, 39 x 76) rise on a timer of their
# own: the two programs are seldom caught at the same frame.
same_pixels "$ARTIFACTS/web-main.png" "$ARTIFACTS/linux-main.png" main "56 122 39 76" $levels
for name in help twit error; do
    same_pixels "$ARTIFACTS/web-$name.png" "$ARTIFACTS/linux-$name.png" "$name" "" $levels
done
# The first edit of the grid on show has the keyboard in the browser, where
# the chart window is the active one, and its text cursor blinks there; an X
# server with no window manager gives the keyboard to no window. The edit is
# left out (the grids at 476, 1; their first edits at 80, 101; 80, 104;
# 88, 128; 88, 88), and the Lamp edit, which has the keyboard once the
# readings are typed.
first_edits=("78 100" "78 103" "86 127" "86 87")
for tab in 0 1 2 3; do
    read -r x y <<<"${first_edits[tab]}"
    same_pixels "$ARTIFACTS/web-chart-$tab.png" "$ARTIFACTS/linux-chart-$tab.png" "chart-$tab" \
        "$((476 + x)) $((1 + y)) 62 22" $levels
done
same_pixels "$ARTIFACTS/web-readings.png" "$ARTIFACTS/linux-readings.png" readings "$((476 + 78)) 126 62 22" $levels
echo "PASS: in Chromium the main window, Help, the four charts, the two dialogs and the typed readings look as on Linux, with no error in the console"
