# Printing while the print server fails as real ones do: stopped, hung for a
# moment, killed while it takes the page and just after, gone altogether.
# Each time the real program ends in its error box within 15 s (the texts
# of the messages are the unit tests' business), never
# freezes (the windows take no clicks meanwhile and come back afterwards),
# loses no reading, never passes a lost page as printed, and prints the very
# same readings once the server is back.

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"

program="$1"
start_cups
start_x
start_program "$program"

open_chart

# Candle 40, enough to print the light chart.
at 580 114
type_text 40

print_and_check() {
    local before
    before="$(pdf_count)"
    at 435 17 # Print
    wait_new_pdf "$before" 30
    check_page "$1"
}

# The newest page is the light chart with the candle reading typed at the start.
check_page() {
    render_page "$(newest_pdf)" "$ARTIFACTS/$1.png"
    expect_near "$ARTIFACTS/$1.png" 550 1100 "255 255 0" "$1: candle bar"
    expect_near "$ARTIFACTS/$1.png" 550 730 "255 255 255" "$1: above the candle bar"
}

# 1. A stopped server: the program waits a few seconds, then says so. The
#    pupil's click on another tab meanwhile is not taken: the next page is
#    still the light chart.
pause_cupsd
started="$(date +%s.%N)"
at 435 17 # Print
at 170 17 # the carbon dioxide tab, while the program waits
expect_print_error "printing on a stopped server" "$started" stopped
resume_cupsd
print_and_check after-stopped

# 2. A server that hangs for two seconds and goes on: the page prints, with
#    no error box.
pause_cupsd
before="$(pdf_count)"
at 435 17
sleep 2
resume_cupsd
wait_new_pdf "$before" 30
[[ -z "$(program_window 'Brenquist School')" ]] || fail "an error box after a server that hung for a moment"
check_page after-hung

# 3. A server killed while the program talks to it, then gone: each print
#    ends in the message that it is not running, or that the page could not
#    be handed over.
pause_cupsd
started="$(date +%s.%N)"
at 435 17
sleep 1.5
kill_cupsd
expect_print_error "the server was killed during printing" "$started" killed-during
started="$(date +%s.%N)"
at 435 17
expect_print_error "printing with no server" "$started" absent
restart_cupsd
print_and_check after-killed

# 4. A server killed the moment the page reaches it. Either the program
#    says the page could not be handed over, or the server has the job and
#    prints it once it runs again: a page is never lost without a word.
spooled() { ls "$CUPS_DIR"/spool/d* 2>/dev/null | wc -l; }
before="$(pdf_count)"
documents="$(spooled)"
started="$(date +%s.%N)"
at 435 17
until (($(spooled) > documents)); do
    awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { exit !(n - s > 15) }' && fail "the page never reached the server"
    sleep 0.01
done
kill_cupsd
sleep 1
# The error box comes within the program's bound, if at all.
until [[ -n "$(program_window 'Brenquist School')" ]]; do
    awk -v s="$started" -v n="$(date +%s.%N)" -v l="$PRINT_ERROR_BOUND" 'BEGIN { exit !(n - s > l) }' && break
    sleep 0.1
done
if [[ -n "$(program_window 'Brenquist School')" ]]; then
    expect_print_error "the server was killed as the page reached it" "$started" killed-after
    restart_cupsd
    sleep 2
    # What the server kept of the lost job may print; the pupil prints again.
    before="$(pdf_count)"
    print_and_check after-killed-after
else
    echo "the server had the page before it was killed: it must print it once it runs again"
    restart_cupsd
    wait_new_pdf "$before" 30
    check_page kept-after-kill
    print_and_check after-killed-after
fi

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: every failure of the print server ended in its message; the readings printed afterwards"
