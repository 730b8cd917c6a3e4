# Printing through a busy print server: a relay between the program and a
# real print server passes each answer's HTTP head at once and the rest
# half a second later, as a server on a busy machine may. Every exchange
# ends well within the program's bounds, so the real program prints the
# page, once, with no error box.

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"

program="$1"
start_cups
server="$CUPS_SERVER"
relay="$CUPS_DIR/relay.sock"
python3 "$here/slowanswer.py" "$relay" "$server" "$ARTIFACTS/relay.log" &
_pids+=($!)
start="$(now_us)"
until [[ -S "$relay" ]] || past "$start" 30; do
    sleep 0.05
done
[[ -S "$relay" ]] || fail "the relay did not start"

# The program knows only the relay.
export CUPS_SERVER="$relay"
start_x
start_program "$program"
export CUPS_SERVER="$server"

open_chart
# Candle 40, enough to print the light chart.
at 580 114
type_text 40

before="$(pdf_count)"
at 435 17 # Print
wait_new_pdf "$before" 30
grep -q "follows" "$ARTIFACTS/relay.log" 2>/dev/null || fail "the relay held back no answer: nothing was tested"
[[ -z "$(program_window 'Brenquist School')" ]] || fail "an error box though the server answered in time"
render_page "$(newest_pdf)" "$ARTIFACTS/printed.png"
expect_near "$ARTIFACTS/printed.png" 550 1100 "255 255 0" "candle bar"
sleep 2
(($(pdf_count) == before + 1)) || fail "$(($(pdf_count) - before)) pages for one print"

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: a busy server's answers came in parts; the page printed once, with no error box"
