#!/usr/bin/env bash
# A pupil takes a chart and its readings out of the program: a right-click on
# the chart and "Copy chart" puts the chart's very pixels on the clipboard,
# which another program (xclip) reads back as a PNG picture; the
# context-menu key and "Copy readings" give the readings as a table; "Save
# chart as..." saves a PNG and a PDF through the file dialog, and a folder
# nobody can write (a name under a regular file, which binds root too)
# brings the error box.
source "$(dirname "$0")/lib.sh"

command -v xclip >/dev/null || fail "xclip is missing (scripts/setup.sh installs it)"

start_x
start_program "$1"

open_chart

# Candle 80, then Tab to the Lamp edit and 30.
click $((gx + 476 + 80 + 20)) $((gy + 1 + 104 + 9))
type_text 80
key Tab
type_text 30

# The chart on screen, PB1 at (1, 33) in the window, 472 x 305.
shot="$ARTIFACTS/chart.png"
screenshot "$shot"
convert "$shot" -crop "472x305+$((gx + 1))+$((gy + 33))" +repage "$ARTIFACTS/chart-on-screen.png"

# Right-click into the chart; the menu opens at the pointer. Its first entry
# is "Copy chart".
mx=$((gx + 1 + 300)) my=$((gy + 33 + 100))
xdotool mousemove --sync "$mx" "$my" click 3
sleep 0.5
screenshot "$ARTIFACTS/menu.png"
# The menu covers the chart where it opened: the screen there has changed.
region="120x80+$mx+$my"
convert "$shot" -crop "$region" +repage "$ARTIFACTS/before-menu.png"
convert "$ARTIFACTS/menu.png" -crop "$region" +repage "$ARTIFACTS/at-menu.png"
changed="$(compare -metric AE "$ARTIFACTS/before-menu.png" "$ARTIFACTS/at-menu.png" null: 2>&1 || true)"
[[ "$changed" =~ ^[0-9]+$ && "$changed" -gt 100 ]] || fail "no menu at the pointer after a right-click on the chart ($changed)"
click $((mx + 30)) $((my + 10))

xclip -selection clipboard -t TARGETS -o >"$ARTIFACTS/targets.txt" 2>&1 || fail "the clipboard holds nothing"
grep -qx 'image/png' "$ARTIFACTS/targets.txt" || fail "no PNG on the clipboard: $(tr '\n' ' ' <"$ARTIFACTS/targets.txt")"
xclip -selection clipboard -t image/png -o >"$ARTIFACTS/clipboard.png"
[[ "$(identify -format '%w %h' "$ARTIFACTS/clipboard.png")" == "472 305" ]] \
    || fail "the copied chart is $(identify -format '%w x %h' "$ARTIFACTS/clipboard.png"), expected 472 x 305"
differing="$(compare -metric AE "$ARTIFACTS/clipboard.png" "$ARTIFACTS/chart-on-screen.png" null: 2>&1 || true)"
[[ "$differing" == "0" ]] || fail "the copied chart differs from the screen in $differing pixels"

# The context-menu key opens the menu on its first entry; two down is the
# third, "Copy readings". The rows nothing was typed into are empty, not 0.
key Menu
key Down Down Return
readings="$(xclip -selection clipboard -o)"
expected="$(printf 'Light source\tOxygen rate (%%)\nCandle\t80\nWhite\t30\nGreen\t\nBlue\t\nRed\t')"
[[ "$readings" == "$expected" ]] || fail "the copied readings are '$readings'"

# "Save chart as...": the file dialog takes a typed name; its suffix gives the type.
save_chart() {
    key Menu
    key Down Return
    local tries=0
    until [[ -n "$(program_window 'Save chart as')" ]]; do
        ((++tries > 100)) && fail "no file dialog"
        sleep 0.1
    done
    sleep 0.3
    key ctrl+a
    type_text "$1"
    sleep 0.3
    key Return
}
save_chart "$ARTIFACTS/saved.png"
tries=0
until [[ -s "$ARTIFACTS/saved.png" ]]; do
    ((++tries > 50)) && fail "the chart was not saved"
    sleep 0.1
done
differing="$(compare -metric AE "$ARTIFACTS/saved.png" "$ARTIFACTS/chart-on-screen.png" null: 2>&1 || true)"
[[ "$differing" == "0" ]] || fail "the saved chart differs from the screen in $differing pixels"

# The printed page as PDF: on A4 in this metric locale, fonts embedded.
save_chart "$ARTIFACTS/saved.pdf"
tries=0
until [[ -s "$ARTIFACTS/saved.pdf" ]]; do
    ((++tries > 50)) && fail "the page was not saved"
    sleep 0.1
done
pdfinfo "$ARTIFACTS/saved.pdf" | grep -q '^Page size:.*(A4)' || fail "the page is not A4: $(pdfinfo "$ARTIFACTS/saved.pdf" | grep 'Page size')"
pdffonts "$ARTIFACTS/saved.pdf" | tail -n +3 | awk '{ if ($(NF-4) != "yes") bad = 1 } END { exit bad }' \
    || fail "a font is not embedded: $(pdffonts "$ARTIFACTS/saved.pdf")"

# A name under a regular file: no folder there, and not even root can make
# one. (The dialog lists the folder typed for its completion, so /proc, the
# unit tests' folder nobody can write, is not typed here.)
save_chart "$ARTIFACTS/saved.png/chart.png"
answer_error_box "saving under a regular file" save
[[ -n "$(program_window 'Graph Form')" ]] || fail "the chart window went away"

echo "PASS: a right-click copied the chart's pixels, the menu key its readings; saving wrote the chart, and an unwritable folder gave the error box"
