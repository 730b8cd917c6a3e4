# Printing when it cannot be done: first with no printer at all, then with a
# printer whose server refuses the job. Each time the real program shows the
# error box, goes on working, and prints the very same readings once the
# printer is there and takes jobs again.

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"

program="$1"
# A print server with no destination at all.
start_cups --no-queue
[[ -z "$(lpstat -d 2>/dev/null | grep -v 'no system default')" ]] || fail "the print server has a default destination"
start_x
start_program "$program"

open_chart

print_and_check() {
    local before
    before="$(pdf_count)"
    at 435 17 # Print
    wait_new_pdf "$before" 60
    render_page "$(newest_pdf)" "$ARTIFACTS/$1.png"
    # The candle bar of the reading typed at the start, 40 %.
    expect_near "$ARTIFACTS/$1.png" 550 1100 "255 255 0" "$1: candle bar"
    expect_near "$ARTIFACTS/$1.png" 550 730 "255 255 255" "$1: above the candle bar"
}

# Candle 40, enough to print.
at 580 114
type_text 40

started="$(date +%s.%N)"
at 435 17 # Print
expect_print_error "printing with no printer" "$started" no-printer

# A printer is installed while the program runs: the same readings print.
add_pdf_queue
print_and_check after-no-printer

# The server refuses the job.
reject_jobs
before="$(pdf_count)"
started="$(date +%s.%N)"
at 435 17
expect_print_error "printing to a server that refuses the job" "$started" refused
[[ "$(pdf_count)" -eq "$before" ]] || fail "a refused job was printed"
accept_jobs
print_and_check after-refused

echo "PASS: no printer and a refused job each gave the error box; the program printed afterwards"
