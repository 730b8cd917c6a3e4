# Printing through a busy print server: a relay between the program and a
# real print server passes each answer's HTTP head at once and the rest
# half a second later, as a server on a busy machine may. Every exchange
# ends well within the program's bounds, so the real program prints the
# page, once, with no error box.

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"
source "$here/printrelay.sh"

program="$1"
print_through_relay slow-answers
grep -q "follows" "$ARTIFACTS/relay.log" 2>/dev/null || fail "the relay held back no answer: nothing was tested"
[[ -z "$(program_window 'Brenquist School')" ]] || fail "an error box though the server answered in time"
expect_near "$ARTIFACTS/printed.png" 550 1100 "255 255 0" "candle bar"
sleep 2
(($(pdf_count) == PDFS_BEFORE + 1)) || fail "$(($(pdf_count) - PDFS_BEFORE)) pages for one print"

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: a busy server's answers came in parts; the page printed once, with no error box"
