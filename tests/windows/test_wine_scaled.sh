#!/usr/bin/env bash
# The Windows program under Wine at 125 % and 150 % display scaling (Wine's
# LogPixels at 120 and 144 dpi, as Windows' display settings write it), with
# no window manager (Wine draws Windows' frames): the main window's frame at
# the corner round a client area of 569 x 323 device-independent pixels,
# the chart window's frame at (5, 5), the warning centred on the screen;
# Exit ends the program with status 0. Places are checked on the device
# pixel Qt gives that place (5 is 6 at 125 %, 8 at 150 %).
#   test_wine_scaled.sh VODRIN_EXE
source "$(dirname "$0")/winelib.sh"

# Device pixels of a length or place in device-independent ones, rounded as
# Qt rounds them.
dev() { awk -v v="$1" -v d="$DPI" 'BEGIN { printf "%d", int(v * d / 96 + 0.5) }'; }

start_x
start_wine_prefix
for DPI in 120 144; do
    for key in 'HKCU\Control Panel\Desktop' 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
        "$(wine_program)" reg add "$key" /v LogPixels /t REG_DWORD /d "$DPI" /f >>"$ARTIFACTS/wineboot.log" 2>&1 ||
            fail "Wine's LogPixels could not be written"
    done
    wineserver -w
    start_windows_program "$1"
    main="$(program_window 'Vodrin Simulator')"
    chart="$(program_window 'Graph Form')"
    [[ -n "$main" && -n "$chart" ]] || fail "the windows are not on screen at $DPI dpi"

    # Without a window manager each X window is the whole Windows window.
    read -r x y w h <<<"$(window_geometry "$main")"
    [[ "$x $y" == "0 0" ]] || fail "main window's frame at $x $y at $DPI dpi, expected 0 0"
    border=$(((w - $(dev 569)) / 2))
    caption=$((h - $(dev 323) - 2 * border))
    ((w - $(dev 569) == 2 * border && border >= 0 && caption > 0)) ||
        fail "main window's frame $w x $h holds no client area of $(dev 569) x $(dev 323) at $DPI dpi"
    read -r x y _ _ <<<"$(window_geometry "$chart")"
    [[ "$x $y" == "$(dev 5) $(dev 5)" ]] ||
        fail "chart window's frame at $x $y at $DPI dpi, expected $(dev 5) $(dev 5) (5 5)"

    # The warning (too much carbon dioxide): its frame centred within a
    # device pixel, less than a device-independent one.
    for _ in $(seq 9); do click $((border + $(dev 519))) $((border + caption + $(dev 72))); done
    tries=0
    until warning="$(program_window '^Warning$')" && [[ -n "$warning" ]]; do
        ((++tries > 100)) && fail "no warning at $DPI dpi"
        sleep 0.1
    done
    sleep 0.5
    read -r x y w h <<<"$(window_geometry "$warning")"
    cx=$(((1024 - w) / 2)) cy=$(((768 - h) / 2))
    ((x - cx <= 1 && cx - x <= 1 && y - cy <= 1 && cy - y <= 1)) ||
        fail "the warning's frame $w x $h at $x $y at $DPI dpi, centred is $cx $cy"
    key Return
    tries=0
    while [[ -n "$(program_window '^Warning$')" ]]; do
        ((++tries > 100)) && fail "Enter did not close the warning at $DPI dpi"
        sleep 0.1
    done

    # Exit (365, 8, 99 x 41 in the client area).
    click $((border + $(dev 414))) $((border + caption + $(dev 28)))
    status="$(wait_exit 20)"
    [[ "$status" == "0" ]] || fail "Exit ended the program with status '$status' at $DPI dpi"
    wineserver -w
    echo "ok: at $DPI dpi the frames at their places, the warning centred, Exit with status 0"
done
echo "PASS: under Wine at 120 and 144 dpi: frames placed, warning centred"
