# Printing when the print server makes the job but its answer never comes
# back, as when the server has just started again: a relay between the
# program and a real print server closes the connection in place of the
# answer to the first Create-Job. The real program prints the page once,
# with no error box; the server keeps at most that first job, empty, which
# never prints.

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"
source "$here/printrelay.sh"

program="$1"
print_through_relay lose-job-answer
grep -q "answer lost" "$ARTIFACTS/relay.log" 2>/dev/null || fail "the relay lost no answer: nothing was tested"
[[ -z "$(program_window 'Brenquist School')" ]] || fail "an error box though the page printed"
expect_near "$ARTIFACTS/printed.png" 550 1100 "255 255 0" "candle bar"
expect_near "$ARTIFACTS/printed.png" 550 730 "255 255 255" "above the candle bar"

# Printed once: no second page comes, and the only other job is the first
# one, held without its page.
sleep 2
(($(pdf_count) == PDFS_BEFORE + 1)) || fail "$(($(pdf_count) - PDFS_BEFORE)) pages for one print"
jobs="$(lpstat -W all -o)"
(($(wc -l <<<"$jobs") == 2)) || fail "expected two jobs, the first without its page: $jobs"
[[ "$(lpstat -W not-completed -o | awk '{print $3}')" == "0" ]] || fail "the job that is not done has a page: $jobs"

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: the answer to the job was lost; the page printed once, with no error box"
