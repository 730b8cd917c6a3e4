#!/usr/bin/env bash
# The bubbles as the X server shows them: the column at (56, 122), 39 x 76, is a
# window of its own holding its frames on the server, with no window inside
# it. It shows one bubble frame at a time, white rings on the tube's blue and
# nothing else; the frames follow one another, with the pointer away and with
# it resting on the column; and a column that was covered by the chart window
# shows a frame again as soon as the main window is back in front.
source "$(dirname "$0")/lib.sh"

start_x
start_program "$1"
main="$(program_window 'Vodrin Simulator')"
[[ -n "$main" ]] || fail "no main window"

# The column's own window inside the main window.
column="$(xwininfo -tree -id "$main" | awk '/ 39x76\+56\+122 /{print $1; exit}')"
[[ -n "$column" ]] || fail "the bubble column has no window of its own"
# Its frames are copied into it on the server; none is a window of its own,
# each of which would cost round trips to the server as the main window opens.
xwininfo -children -id "$column" | grep -Eq '^ +0 children' ||
    fail "the bubble column's frames are windows of their own: $(xwininfo -children -id "$column" | grep children)"

# The colours of the column in a screenshot, as "count: (r,g,b)" lines.
column_colours() {
    convert "$1" -crop 39x76+56+122 +repage -format %c histogram:info:- | sed -E 's/^ *([0-9]+): \(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4/'
}
# Fails unless the column shows a bubble frame: blue with white rings only.
expect_frame() {
    local what="$2" count r g b whites=0
    while read -r count r g b; do
        case "$r $g $b" in
        "0 0 255") ;;
        "255 255 255") whites="$count" ;;
        *) fail "$what: the bubble column shows ($r, $g, $b), which no bubble frame has" ;;
        esac
    done < <(column_colours "$1")
    echo "$whites"
}

# At the start rate a frame lasts 833 ms: over five seconds the column shows
# several frames, one after another.
watch_column() {
    local where="$1" i shot
    local -A seen=()
    for i in $(seq 1 10); do
        shot="$ARTIFACTS/column-$where-$i.png"
        screenshot "$shot"
        expect_frame "$shot" "$where, screenshot $i" >/dev/null
        seen["$(convert "$shot" -crop 39x76+56+122 +repage rgb:- | md5sum | cut -c1-32)"]=1
        sleep 0.5
    done
    (( ${#seen[@]} >= 4 )) ||
        fail "$where: the bubble column showed ${#seen[@]} different pictures in 5 s, expected at least 4"
}
xdotool mousemove --sync 900 700
watch_column "pointer away"
# The pointer resting on the column, near its lower left corner, so that the
# "bubbles" hint opens below the column rather than over it: the frames go on.
xdotool mousemove --sync $((56 + 3)) $((122 + 73))
watch_column "pointer on the bubbles"

# Covered by the chart window, then the main window back in front (the chart
# window's Vodrin button): the column is shown afresh, not left with what
# covered it.
open_chart
shot="$ARTIFACTS/covered.png"
screenshot "$shot"
if [[ -z "$(column_colours "$shot" | awk '$2 != 0 || $3 != 0 || $4 != 255')" ]]; then
    fail "the chart window does not cover the bubble column; the test cannot check its repainting"
fi
at 220 365 # Vodrin (168, 344, 105 x 42)
sleep 0.5
shot="$ARTIFACTS/uncovered.png"
screenshot "$shot"
expect_frame "$shot" "after the chart window" >/dev/null
echo "PASS: the bubble column shows its frames from the X server, also after being covered"
