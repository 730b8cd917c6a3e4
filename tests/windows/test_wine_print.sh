#!/usr/bin/env bash
# Printing from the Windows program under Wine, as a pupil prints, into the
# tests' private print server (tests/system/cups.sh). Wine's print system
# takes its printers from that server through libcups (CUPS_SERVER), so the
# program prints on Windows' default printer as on a school's PC, through
# Wine's PostScript driver, and the server's PDF queue writes the page.
#   1. With no printer at all: Print brings the error box with the plain
#      message that there is no printer, and the program goes on.
#   2. With the PDF queue as the default printer: the page is drawn at the
#      resolution Wine's driver reports (300 dpi, then 600 dpi once the
#      printer's default is set so), and at 600 dpi each chart is printed
#      and measured in inches exactly as the Linux program's pages are
#      (tests/system/printcharts.sh), at the same positions and with the
#      same tolerance: the axes stand within 0.05 render pixels (1/6000 in)
#      of the Linux pages'; only glyph and line edges are shaded otherwise.
#   3. A print server that stops answering: the bounded wait's message.
#   test_wine_print.sh VODRIN_EXE
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../system/lib.sh"
source "$here/../system/cups.sh"
source "$here/../system/printcharts.sh"

exe="$1"
wine=/usr/lib/wine/wine64
command -v wine64 >/dev/null && wine="$(command -v wine64)"
wineserver=/usr/lib/wine/wineserver
command -v wineserver >/dev/null && wineserver="$(command -v wineserver)"

start_cups --no-queue
# The program first (lib.sh), then Wine's server for the test's prefix, the
# prefix itself (a few hundred megabytes), then the print server.
_wine_cleanup() {
    _cleanup
    if [[ -n "${WINEPREFIX:-}" && -d "$WINEPREFIX" ]]; then
        "$wineserver" -k 2>/dev/null || true
        "$wineserver" -w 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    stop_cups
}
trap _wine_cleanup EXIT
start_x

# A fresh prefix of the test's own: its registry holds no printer but those
# Wine finds on the test's print server.
export WINEPREFIX="$ARTIFACTS/prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
"$wine" wineboot -i >"$ARTIFACTS/wineboot.log" 2>&1 || fail "Wine could not make its prefix (see $ARTIFACTS/wineboot.log)"
"$wineserver" -w

# The program runs in a process Wine starts, not a child lib.sh knows: its
# windows are found on the whole of the test's own X server.
program_window() {
    xdotool search --all --onlyvisible --name "$1" 2>/dev/null | head -n1 || true
}

# Where Wine draws Windows' frames itself, they are inside each X window: a
# border as wide left, right and below, and the title bar above; where it
# leaves them to a window manager, the X window is the client area alone.
# Prints the client area's "x y" for a window whose client area is W x H.
client_origin() {
    local x y w h border
    read -r x y w h <<<"$(window_geometry "$1")"
    border=$(((w - $2) / 2))
    ((border >= 0 && w - $2 == 2 * border && h - $3 - 2 * border >= 0)) ||
        fail "window $1's frame ($w x $h) holds no client area of $2 x $3"
    echo "$((x + border)) $((y + h - border - $3))"
}

start_windows_program() {
    # Qt's Windows platform with its text drawn by FreeType: named, since Wine
    # hands the X display's variable on to the program.
    "$wine" "$exe" -platform windows:fontengine=freetype >"$ARTIFACTS/program-$1.log" 2>&1 &
    PROGRAM_PID=$!
    _pids+=("$PROGRAM_PID")
    local tries=0
    until [[ -n "$(program_window 'Vodrin Simulator')" ]]; do
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended at its start (see $ARTIFACTS/program-$1.log)"
        ((++tries > 600)) && fail "the main window did not appear"
        sleep 0.1
    done
    sleep 1
    local mx my
    read -r mx my <<<"$(client_origin "$(program_window 'Vodrin Simulator')" 569 323)"
    click $((mx + 516)) $((my + 28)) # Chart
    local chart tries=0
    until chart="$(program_window 'Graph Form')" && [[ -n "$chart" ]]; do
        ((++tries > 50)) && fail "the chart window is not on screen"
        sleep 0.1
    done
    read -r gx gy <<<"$(client_origin "$chart" 632 389)"
}

stop_windows_program() {
    # Wine says so in the program's output when the program crashed, even
    # where the page came out first.
    ! grep -q "Unhandled" "$ARTIFACTS"/program-*.log ||
        fail "the program crashed: $(grep -h "Unhandled" "$ARTIFACTS"/program-*.log | head -n1)"
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
}

setup_at() {
    local dialog tries=0 sx sy
    until dialog="$(program_window 'Printer setup')" && [[ -n "$dialog" ]]; do
        ((++tries > 50)) && fail "the printer set-up dialog is not on screen"
        sleep 0.1
    done
    read -r sx sy <<<"$(client_origin "$dialog" 276 123)"
    click $((sx + $1)) $((sy + $2))
}

# Clicks Print and waits at most SECONDS for the error box; fails unless its
# text holds WANT. The box's text is read as Windows gives it: Ctrl+C copies
# it to the clipboard. Enter closes it, and the program must go on.
print_expecting_error() {
    local seconds="$1" want="$2" name="$3" started box_text tries=0
    started="$(date +%s.%N)"
    at 435 17 # Print
    until [[ -n "$(program_window 'Brenquist School')" ]]; do
        awk -v s="$started" -v n="$(date +%s.%N)" -v m="$seconds" 'BEGIN { exit !(n - s > m) }' &&
            fail "no error box within $seconds s of Print ($name)"
        sleep 0.1
    done
    echo "$name: the error box after $(awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }') s"
    screenshot "$ARTIFACTS/error-$name.png"
    key ctrl+c
    box_text="$(xclip -o -selection clipboard 2>/dev/null || true)"
    [[ "$box_text" == *"$want"* ]] || fail "$name: the error box says '$box_text', expected '$want'"
    key Return
    while [[ -n "$(program_window 'Brenquist School')" ]]; do
        ((++tries > 50)) && fail "$name: the error box did not close with Enter"
        sleep 0.1
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$name: the program ended after the error box"
}

# 1. No printer: the plain message, and the program goes on.
start_windows_program noprinter
at 580 114
type_text 20; key Tab; type_text 90; key Tab; type_text 10
print_expecting_error 20 "There is no printer to print on. Install a printer and make it the default one." noprinter
[[ "$(pdf_count)" -eq 0 ]] || fail "a page was printed with no printer"
stop_windows_program
echo "no printer: the error box said so, the program went on"

# 2. The PDF queue, printing at 600 dpi by default, the server's default
# destination, becomes Windows' default printer when Wine next starts. Wine's
# PostScript driver gives a new printer 300 dpi, whatever the queue's own
# default: the program draws at the driver's 300 dpi, so at the starting
# setting (600 dpi, 2 printer pixels a design unit) the page comes out twice
# as large: the carbon dioxide chart's axes, at 400 and 1300 design units,
# stand at 800/300 and 2600/300 in.
add_pdf_queue 600
start_windows_program driver300
at 170 17
at 580 114
type_text 50; key Tab; type_text 60
before="$(pdf_count)"
at 435 17 # Print
wait_new_pdf "$before" 60
page="$ARTIFACTS/co2-driver300.png"
pdftoppm -q -r 300 -png -singlefile "$(newest_pdf)" "${page%.png}" || fail "could not render the page"
expect_near "$page" 800 1560 "0 0 0" "at the driver's 300 dpi: vertical axis at 800/300 in"
expect_near "$page" 860 1560 "255 255 255" "at the driver's 300 dpi: right of the vertical axis"
expect_near "$page" 900 2600 "0 0 0" "at the driver's 300 dpi: horizontal axis at 2600/300 in"
expect_near "$page" 800 1400 "128 128 0" "at the driver's 300 dpi: marker of level 0 at 50 %"
stop_windows_program
echo "printed at the driver's own 300 dpi"

# The printer's default resolution set to 600 dpi, as a technician sets it in
# the printer's preferences: the printer's default DEVMODE in Wine's
# registry (an ANSI DEVMODE: the device's name in 32 bytes), its
# dmPrintQuality and dmYResolution (bytes 58 and 64) made 600.
printer_key="HKLM\\System\\CurrentControlSet\\Control\\Print\\Printers\\$CUPS_QUEUE"
devmode="$("$wine" reg query "$printer_key" /v "Default DevMode" 2>/dev/null | awk '/REG_BINARY/ {print $NF}' | tr -d '\r')"
[[ ${#devmode} -ge 200 ]] || fail "Wine has no printer $CUPS_QUEUE: $("$wine" reg query 'HKLM\System\CurrentControlSet\Control\Print\Printers' 2>&1)"
[[ "${devmode:116:4}${devmode:128:4}" == "2C012C01" ]] || fail "the new printer's DEVMODE is not at 300 dpi: ${devmode:116:4} ${devmode:128:4}"
devmode="${devmode:0:116}5802${devmode:120:8}5802${devmode:132}"
"$wine" reg add "$printer_key" /v "Default DevMode" /t REG_BINARY /d "$devmode" /f >/dev/null 2>&1 || fail "could not set the printer to 600 dpi"
"$wineserver" -w

# Every chart at the printer's 600 dpi: the Linux program's pages, measured
# at the same positions.
start_windows_program driver600
print_every_chart

# 3. A print server that has stopped answering (the spooler cannot hand the
# page over): the bounded wait ends with the plain message, the windows
# alive meanwhile; once the server answers again the next page prints. (The
# page the spooler still held when the wait ended may come out then too:
# Windows gives no way to take a document back from inside EndDoc.)
pause_cupsd
print_expecting_error 20 "The print server does not answer, so nothing was printed." paused
resume_cupsd
before="$(pdf_count)"
at 435 17 # Print
wait_new_pdf "$before" 60

# 4. A queue that refuses jobs: the spooler cannot hand the page over, and
# the program says so rather than count the page printed.
reject_jobs
print_expecting_error 20 "could not be handed over" refused
accept_jobs
kill -0 "$PROGRAM_PID" || fail "the program ended"
stop_windows_program
echo "PASS: under Wine, no printer said plainly; pages drawn at the driver's resolution; every chart printed and measured as on Linux"
