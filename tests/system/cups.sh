# A print server of the tests' own: a private cupsd with its configuration,
# socket, spool and logs in a temporary folder, reached only through
# CUPS_SERVER, so the machine's own print server and its queues are never
# touched. Its one queue turns every job into a PDF file (Debian's cups-pdf
# backend) in a folder of ours and is the default destination.
#
# Source it (after lib.sh when both are used), or run a command with a
# server around it:
#   bash tests/system/cups.sh run COMMAND [ARGS...]
#
#   start_cups [--no-queue]   start the server; exports CUPS_SERVER; with
#                             --no-queue it has no destination at all
#   add_pdf_queue [DPI]       add a PDF queue printing at DPI by default (600
#                             unless given) and make it the default
#                             (start_cups adds one at 600 unless --no-queue)
#   stop_cups                 stop it and remove everything it made
#   kill_cupsd                kill the server process at once (SIGKILL), as a
#                             crash would; restart_cupsd starts it again on
#                             the same socket, queues and spool
#   pause_cupsd, resume_cupsd stop the server process (SIGSTOP), go on (SIGCONT)
#   reject_jobs, accept_jobs  the queue stays the default but refuses jobs,
#                             or takes them again
#   wait_jobs SECONDS         wait until every job has completed
#   wait_new_pdf COUNT SECONDS  wait until every job with a page has completed
#                             and the queue has written more than COUNT files
#   newest_pdf                path of the newest PDF the queue wrote
#   pdf_count                 how many PDF files the queue has written
#   render_page PDF PNG [DPI] the top-left 2100 x 1500 pixels of the page at
#                             DPI (300 unless given), from the corner of the
#                             printable area (the queues print to its edge)
#   expect_print_error WHAT STARTED NAME   (with lib.sh) waits at most
#                             PRINT_ERROR_BOUND seconds from STARTED
#                             (date +%s.%N) for the program's error box,
#                             keeps a screenshot error-NAME.png, closes it
#                             with Enter and checks the program goes on
#   expect_near PNG X Y "r g b" WHAT   fails unless a pixel within 2 of (X, Y)
#                             has about that colour (edges are anti-aliased)
#
# cups-pdf reads its settings from /etc/cups only. An instance named after
# the queue (device URI cups-pdf:/NAME) reads /etc/cups/cups-pdf-NAME.conf
# instead of cups-pdf.conf: we add such a file with a name of our own and
# remove it again, and the machine's own cups-pdf.conf stays as it was.
# cupsd must run as root for the backend, which refuses to run otherwise.

# The program gives up on the print server 5 s after the Print click at the
# latest while it looks the printer up, 8 s after that while it hands the
# page over, with a second's grace after each: its error box comes within
# 15 s of the click being taken. The rest is a margin for the click's way
# to the program and the box's way to the screen on a busy machine.
PRINT_ERROR_BOUND=20

# The clock in microseconds, and whether SECONDS have passed since START
# (as in lib.sh, for use without it).
if ! declare -F past >/dev/null; then
    now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
    past() { (($(now_us) - $1 > $2 * 1000000)); }
fi

CUPS_DIR=""
CUPS_PID=""
CUPS_QUEUE=""
CUPS_PDF_CONFS=()

_cups_fail() {
    if declare -F fail >/dev/null; then
        fail "$@"
    fi
    echo "FAIL: $*" >&2
    exit 1
}

start_cups() {
    local with_queue=1
    [[ "${1:-}" == "--no-queue" ]] && with_queue=0
    [[ $(id -u) -eq 0 ]] || _cups_fail "the private print server must be started as root (cups-pdf runs only under a root cupsd)"
    command -v cupsd >/dev/null || _cups_fail "cupsd is not installed (scripts/setup.sh installs it)"

    CUPS_DIR="$(mktemp -d /tmp/vodrin-cups.XXXXXX)"
    # The filters run as lp and must reach the spool and the queue's PPD.
    chmod 755 "$CUPS_DIR"
    mkdir -p "$CUPS_DIR"/{conf,spool,spool/tmp,cache,state,log,out,pdfspool}
    chmod 755 "$CUPS_DIR"/{conf,cache,state,log,out}
    chmod 1777 "$CUPS_DIR/pdfspool"
    local sock="$CUPS_DIR/cups.sock"

    cat >"$CUPS_DIR/conf/cupsd.conf" <<EOF
# Enough to follow every request and connection after a failure.
LogLevel debug
Listen $sock
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
# Queues and jobs are written to disk at once, so a server killed and
# started again knows them.
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    cat >"$CUPS_DIR/conf/cups-files.conf" <<EOF
ServerRoot $CUPS_DIR/conf
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
AccessLog $CUPS_DIR/log/access_log
ErrorLog $CUPS_DIR/log/error_log
PageLog $CUPS_DIR/log/page_log
Printcap $CUPS_DIR/state/printcap
FileDevice No
EOF

    _run_cupsd
    if declare -F _cleanup >/dev/null; then
        trap '_cleanup; stop_cups' EXIT
    else
        trap 'stop_cups' EXIT
    fi
    # A test stopped from outside (a time-out, Ctrl+C) still stops the server.
    trap 'exit 130' INT
    trap 'exit 143' TERM

    export CUPS_SERVER="$sock"
    # A printer named in the environment or the user's own lpoptions would
    # take the place of the server's default destination.
    unset PRINTER LPDEST
    export HOME="$CUPS_DIR/home"
    mkdir -p "$HOME"

    _wait_cupsd
    ((with_queue)) || return 0
    add_pdf_queue
}

_run_cupsd() {
    # Output goes to the caller's console otherwise, and a background cupsd
    # would hold the caller's pipe open.
    cupsd -f -c "$CUPS_DIR/conf/cupsd.conf" -s "$CUPS_DIR/conf/cups-files.conf" \
        >>"$CUPS_DIR/log/cupsd.out" 2>&1 </dev/null &
    CUPS_PID=$!
}

_wait_cupsd() {
    local start
    start="$(now_us)"
    until lpstat -r 2>/dev/null | grep -q 'is running'; do
        kill -0 "$CUPS_PID" 2>/dev/null || _cups_fail "cupsd did not start: $(cat "$CUPS_DIR/log/cupsd.out" "$CUPS_DIR/log/error_log" 2>/dev/null)"
        past "$start" 30 && _cups_fail "cupsd does not answer on $CUPS_SERVER"
        sleep 0.05
    done
}

kill_cupsd() {
    kill -KILL "$CUPS_PID" 2>/dev/null || true
    wait "$CUPS_PID" 2>/dev/null || true
}

restart_cupsd() {
    rm -f "$CUPS_SERVER"
    _run_cupsd
    _wait_cupsd
}

pause_cupsd() {
    kill -STOP "$CUPS_PID"
}

resume_cupsd() {
    kill -CONT "$CUPS_PID"
}

add_pdf_queue() {
    local dpi="${1:-600}"
    CUPS_QUEUE="vodrin_test_$$_${RANDOM}"
    local conf="/etc/cups/cups-pdf-$CUPS_QUEUE.conf"
    [[ -e "$conf" ]] && _cups_fail "$conf exists already; not touching it"
    CUPS_PDF_CONFS+=("$conf")
    # Every file is named after its job (Label 2): untitled pages would
    # otherwise all have one name and overwrite each other.
    cat >"$conf" <<EOF
Out $CUPS_DIR/out
AnonDirName $CUPS_DIR/out
Spool $CUPS_DIR/pdfspool
Log $CUPS_DIR/log
LogType 1
Label 2
EOF
    local ppd
    ppd="$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF*.ppd 2>/dev/null | head -n1)"
    [[ -n "$ppd" ]] || _cups_fail "the cups-pdf driver is not installed (printer-driver-cups-pdf)"
    lpadmin -p "$CUPS_QUEUE" -v "cups-pdf:/$CUPS_QUEUE" -P "$ppd" -E >"$CUPS_DIR/log/lpadmin.out" 2>&1 \
        || _cups_fail "could not add the PDF queue: $(cat "$CUPS_DIR/log/lpadmin.out")"
    lpadmin -p "$CUPS_QUEUE" -o "Resolution=${dpi}dpi" >>"$CUPS_DIR/log/lpadmin.out" 2>&1 \
        || _cups_fail "could not set the queue to $dpi dpi: $(cat "$CUPS_DIR/log/lpadmin.out")"
    lpadmin -d "$CUPS_QUEUE" >>"$CUPS_DIR/log/lpadmin.out" 2>&1 \
        || _cups_fail "could not make the PDF queue the default: $(cat "$CUPS_DIR/log/lpadmin.out")"
    [[ "$(lpstat -d)" == *"$CUPS_QUEUE"* ]] || _cups_fail "the PDF queue is not the default: $(lpstat -d)"
}

stop_cups() {
    if [[ -n "$CUPS_PID" ]]; then
        kill -CONT "$CUPS_PID" 2>/dev/null || true
        kill "$CUPS_PID" 2>/dev/null || true
        wait "$CUPS_PID" 2>/dev/null || true
        CUPS_PID=""
    fi
    local conf
    for conf in "${CUPS_PDF_CONFS[@]}"; do
        rm -f "$conf"
    done
    CUPS_PDF_CONFS=()
    if [[ -n "$CUPS_DIR" && -d "$CUPS_DIR" ]]; then
        if [[ -n "${ARTIFACTS:-}" ]]; then
            # Keep the logs and pages beside the screenshots for a look after a failure.
            cp -r "$CUPS_DIR/log" "$ARTIFACTS/cups-log" 2>/dev/null || true
            cp -r "$CUPS_DIR/out" "$ARTIFACTS/cups-out" 2>/dev/null || true
        fi
        rm -rf "$CUPS_DIR"
        CUPS_DIR=""
    fi
}

reject_jobs() {
    cupsreject -r "closed for the test" "$CUPS_QUEUE" || _cups_fail "could not make the queue refuse jobs"
}

accept_jobs() {
    cupsaccept "$CUPS_QUEUE" || _cups_fail "could not make the queue take jobs again"
}

wait_jobs() {
    local seconds="$1" start
    start="$(now_us)"
    while [[ -n "$(lpstat -W not-completed -o 2>/dev/null)" ]]; do
        past "$start" "$seconds" && _cups_fail "print jobs still not completed after ${seconds}s: $(lpstat -W not-completed -o)"
        sleep 0.1
    done
}

wait_new_pdf() {
    local before="$1" seconds="$2" start
    start="$(now_us)"
    # The file exists, empty, before the job completes: wait for the job.
    # A job held without its page (0 bytes) never prints: one whose maker
    # lost the server's answer and made another. The server drops it later.
    until [[ -z "$(lpstat -W not-completed -o 2>/dev/null | awk '$3 != 0')" && "$(pdf_count)" -gt "$before" ]]; do
        past "$start" "$seconds" && _cups_fail "no new page after ${seconds}s; jobs: $(lpstat -W all -o 2>&1)"
        sleep 0.1
    done
}

newest_pdf() {
    ls -t "$CUPS_DIR"/out/*.pdf 2>/dev/null | head -n1
}

pdf_count() {
    local files=("$CUPS_DIR"/out/*.pdf)
    [[ -e "${files[0]}" ]] || { echo 0; return; }
    echo "${#files[@]}"
}

render_page() {
    pdftoppm -q -r "${3:-300}" -x 0 -y 0 -W 2100 -H 1500 -png -singlefile "$1" "${2%.png}" \
        || _cups_fail "could not render $1"
}

expect_near() {
    local png="$1" x="$2" y="$3" want="$4" what="$5"
    local r g b
    read -r r g b <<<"$want"
    # Every pixel of the 5 x 5 square round (x, y) as "r g b" lines.
    if ! convert "$png" -crop "5x5+$((x - 2))+$((y - 2))" -depth 8 txt:- \
        | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' \
        | awk -v r="$r" -v g="$g" -v b="$b" '
            function d(a, c) { return a > c ? a - c : c - a }
            d($1, r) <= 48 && d($2, g) <= 48 && d($3, b) <= 48 { found = 1 }
            END { exit !found }'; then
        _cups_fail "$what: no pixel near ($x, $y) of $png is about ($want); there: $(convert "$png" -crop "1x1+$x+$y" -depth 8 txt:- | tail -n1)"
    fi
}

expect_print_error() {
    local what="$1" started="$2" name="$3"
    until [[ -n "$(program_window 'Brenquist School')" ]]; do
        awk -v s="$started" -v n="$(date +%s.%N)" -v l="$PRINT_ERROR_BOUND" 'BEGIN { exit !(n - s > l) }' \
            && _cups_fail "no error box within $PRINT_ERROR_BOUND s after $what"
        sleep 0.1
    done
    local waited
    waited="$(awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }')"
    screenshot "$ARTIFACTS/error-$name.png"
    echo "after $what: the error box in ${waited} s"
    key Return
    local start
    start="$(now_us)"
    while [[ -n "$(program_window 'Brenquist School')" ]]; do
        past "$start" 15 && _cups_fail "the error box did not close with Enter"
        sleep 0.1
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null || _cups_fail "the program ended after $what"
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    set -euo pipefail
    [[ "${1:-}" == "run" && $# -ge 2 ]] || { echo "usage: $0 run COMMAND [ARGS...]" >&2; exit 2; }
    shift
    start_cups
    status=0
    "$@" || status=$?
    exit "$status"
fi
