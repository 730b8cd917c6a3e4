# The page at the printer's own resolution. Two queues on one print server,
# one printing at 600 dpi and one at 300 dpi. The real program prints the carbon dioxide chart on each as
# the default printer, at matching and mismatched settings, and the page is
# measured in inches: at the matching setting one design unit is 1/300 inch,
# so the vertical axis stands 400/300 = 1.33 in from the printable area's
# edge and the horizontal axis ends 2000/300 = 6.67 in from it; at a
# mismatched setting every position is scaled by setting x 300 / resolution.
# (The print server gives every queue a default resolution, 300 dpi where
# its driver names none, so the program's own fallback for a printer without
# one is left to the unit tests.)

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"

program="$1"
start_cups
q600="$CUPS_QUEUE"
add_pdf_queue 300
q300="$CUPS_QUEUE"
start_x
start_program "$program"

open_chart

# Carbon dioxide: level 0 at 50, level 1 at 60.
at 170 17
at 580 114
type_text 50; key Tab; type_text 60

setting() {
    at 440 363 # Setup
    click $((23 + 16 + 6)) $((315 + 40 + 24 * ($1 - 1) + 8))
    click $((23 + 192 + 36)) $((315 + 8 + 12)) # OK
}

# Prints on QUEUE at setting S and checks the axes where a queue of DPI
# puts them; the page is rendered at 300 dpi, one pixel 1/300 inch.
print_on() {
    local queue="$1" s="$2" dpi="$3" name="$4" before png
    lpadmin -d "$queue" || fail "could not make $queue the default"
    before="$(pdf_count)"
    at 435 17 # Print
    wait_new_pdf "$before" 60
    png="$ARTIFACTS/$name.png"
    pdftoppm -q -r 300 -png -singlefile "$(newest_pdf)" "${png%.png}" || fail "could not render the page"
    # Design position d is at d x s / dpi inches: d x s x 300 / dpi pixels.
    px() { echo $(($1 * s * 300 / dpi)); }
    expect_near "$png" "$(px 400)" "$(px 780)" "0 0 0" "$name: vertical axis at $(px 400)/300 in"
    expect_near "$png" "$(px 430)" "$(px 780)" "255 255 255" "$name: right of the vertical axis"
    expect_near "$png" "$(px 450)" "$(px 1300)" "0 0 0" "$name: horizontal axis at $(px 1300)/300 in"
    expect_near "$png" "$(px 450)" "$(px 1330)" "255 255 255" "$name: below the horizontal axis"
    expect_near "$png" "$(px 400)" "$(px 700)" "128 128 0" "$name: marker of level 0 at 50 %"
}

print_on "$q600" 2 600 "600dpi-setting600"     # matching: 1.33 in
print_on "$q300" 2 300 "300dpi-setting600"     # twice the size
setting 1
print_on "$q300" 1 300 "300dpi-setting300"     # matching: 1.33 in
print_on "$q600" 1 600 "600dpi-setting300"     # half the size
setting 3
print_on "$q600" 3 600 "600dpi-setting720"     # one and a half times the size

# At the matching setting the chart has its designed width: the horizontal
# axis ends 6.67 in from the edge.
png="$ARTIFACTS/300dpi-setting300.png"
expect_near "$png" 1995 1300 "0 0 0" "the horizontal axis reaches 2000/300 in"
expect_near "$png" 2030 1300 "255 255 255" "the horizontal axis ends at 2000/300 in"

echo "PASS: the page was drawn at each queue's own resolution"
