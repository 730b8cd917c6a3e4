# Each of the four charts printed as a pupil prints it, readings typed into
# the grid and Print clicked, and each page looked at where the axes, a bar
# and the lines must be. Shared by the Linux program's test
# (test_print_charts.sh) and the Windows program's under Wine
# (tests/windows/test_wine_print.sh): the same readings, the same positions.
#
# The queue prints at 600 dpi, the setting the program starts with, and the
# page is rendered at 300 dpi: one render pixel is 1/300 inch, one design
# unit of the charts. At the setting 1 (300 dpi) the page comes out half as
# large on this printer.
#
# Source it after lib.sh and cups.sh, with the chart window open, and define:
#   at X Y             a click at a place in the chart window's client area
#   setup_at X Y       a click at a place in the printer set-up dialog's
#                      client area (waiting for the dialog to be on show)
# Then print_every_chart prints and checks five pages.

print_chart() {
    local before
    before="$(pdf_count)"
    at 435 17 # Print
    wait_new_pdf "$before" 60
    render_page "$(newest_pdf)" "$ARTIFACTS/$1.png"
}

print_every_chart() {
    local page first
    first="$(pdf_count)"

    # Light source: candle 20, white 90, green 10, blue 40, red 60.
    at 580 114
    type_text 20; key Tab; type_text 90; key Tab; type_text 10; key Tab; type_text 40; key Tab; type_text 60
    print_chart light
    page="$ARTIFACTS/light.png"
    expect_near "$page" 400 775 "0 0 0" "light chart: vertical axis"
    expect_near "$page" 1150 1280 "0 0 0" "light chart: horizontal axis"
    expect_near "$page" 1000 440 "192 192 192" "light chart: grid line at 70 %"
    expect_near "$page" 550 1200 "255 255 0" "light chart: candle bar"
    expect_near "$page" 550 900 "255 255 255" "light chart: above the candle bar"
    expect_near "$page" 850 300 "192 192 192" "light chart: white-light bar"
    expect_near "$page" 1150 1220 "0 128 0" "light chart: green bar"
    expect_near "$page" 1450 1000 "0 0 255" "light chart: blue bar"
    expect_near "$page" 1750 900 "255 0 0" "light chart: red bar"
    expect_near "$page" 1750 500 "255 255 255" "light chart: above the red bar"

    # Carbon dioxide: level 0 at 50, level 1 at 60, the rest 0.
    at 170 17
    at 580 114
    type_text 50; key Tab; type_text 60
    print_chart co2
    page="$ARTIFACTS/co2.png"
    expect_near "$page" 400 302 "0 0 0" "carbon dioxide chart: vertical axis"
    expect_near "$page" 1900 1300 "0 0 0" "carbon dioxide chart: horizontal axis, right of the last level"
    expect_near "$page" 1200 1300 "128 128 0" "carbon dioxide chart: the line along the axis where the readings are 0"
    expect_near "$page" 395 700 "128 128 0" "carbon dioxide chart: marker of level 0"
    expect_near "$page" 470 640 "128 128 0" "carbon dioxide chart: line from level 0 to 1"
    expect_near "$page" 610 940 "128 128 0" "carbon dioxide chart: line down to level 2"
    expect_near "$page" 470 900 "255 255 255" "carbon dioxide chart: below the line"

    # Temperature: 40 at 5 C; the line rises from the origin.
    at 285 17
    at 588 138
    type_text 40
    print_chart temp
    page="$ARTIFACTS/temp.png"
    expect_near "$page" 400 302 "0 0 0" "temperature chart: vertical axis"
    expect_near "$page" 480 1060 "0 0 255" "temperature chart: line from the origin"
    expect_near "$page" 555 820 "0 0 255" "temperature chart: marker at 5 C"
    expect_near "$page" 640 700 "255 255 255" "temperature chart: above the line"

    # Distance, first at the starting scale 2: 70 at 10 cm, 0 at 18 cm.
    at 360 17
    at 588 98
    type_text 70
    print_chart dist2
    page="$ARTIFACTS/dist2.png"
    expect_near "$page" 500 300 "0 0 0" "distance chart: vertical axis at 500"
    expect_near "$page" 388 100 "0 0 0" "distance chart: top percentage tick left of the axis"
    expect_near "$page" 549 880 "255 0 0" "distance chart: line from 10 to 18 cm"
    expect_near "$page" 1200 700 "255 255 255" "distance chart: empty plot area"

    # Then at scale 1, chosen in the printer set-up dialog: the page is half
    # as large.
    at 440 363 # Setup
    setup_at $((16 + 6)) $((40 + 8)) # 300 DPI
    setup_at $((192 + 36)) $((8 + 12)) # OK
    print_chart dist1
    page="$ARTIFACTS/dist1.png"
    expect_near "$page" 250 150 "0 0 0" "distance chart at scale 1: vertical axis"
    expect_near "$page" 274 440 "255 0 0" "distance chart at scale 1: line from 10 to 18 cm"
    expect_near "$page" 500 300 "255 255 255" "distance chart at scale 1: nothing where scale 2 has its axis"

    (($(pdf_count) - first == 5)) || fail "expected 5 pages, the queue wrote $(($(pdf_count) - first))"
}
