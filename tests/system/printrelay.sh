# The steps the print tests through a relay share (sourced after lib.sh and
# cups.sh): a print server, the relay between it and the program in the
# given mode (printrelay.py), the program knowing only the relay, and the
# light chart printed from it (candle 40). Then the page is in
# $ARTIFACTS/printed.png, PDFS_BEFORE is the number of pages printed before
# it, and the relay's log is $ARTIFACTS/relay.log.

print_through_relay() {
    local mode="$1" start
    start_cups
    local server="$CUPS_SERVER" relay="$CUPS_DIR/relay.sock"
    python3 "$here/printrelay.py" "$mode" "$relay" "$server" "$ARTIFACTS/relay.log" &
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

    PDFS_BEFORE="$(pdf_count)"
    at 435 17 # Print
    wait_new_pdf "$PDFS_BEFORE" 30
    render_page "$(newest_pdf)" "$ARTIFACTS/printed.png"
}
