# The program started again while it runs, as a pupil does who has lost
# sight of it, under the window manager named in $WM (none: no window
# manager). Sourced by test_second_start_*.sh with $WM set.
#
# The later start ends at once with status 0 and shows no window of its
# own; the running copy's main window comes in front of the other windows,
# with the keyboard, when it stood behind another program's window that the
# pupil clicked last, behind the chart window, and when it was minimised
# (where the window manager minimises it); a dialog left open comes in front
# of it, with the keyboard; the chart window stays where it was. A start
# at Exit, while the copy ends, is a copy of its own again.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

program="$1"
start_x
start_wm "$WM"
start_program "$program"
main="$(program_window 'Vodrin Simulator')"
chart="$(program_window 'Graph Form')"
[[ -n "$main" && -n "$chart" ]] || fail "the main and chart windows are not on screen"
chart_at="$(window_geometry "$chart")"

hex() { printf '0x%x' "$1"; }
# The window with the keyboard.
keyboard() {
    if [[ "$WM" == none ]]; then
        hex "$(xdotool getwindowfocus)"
    else
        xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'
    fi
}
# The top-level windows from the bottom of the stack to the top.
stacking() {
    if [[ "$WM" == none ]]; then
        xwininfo -root -children | awk '/^ +0x/ {print $1}' | tac
    else
        xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g'
    fi
}
# Of the given windows, the one highest in the stack.
in_front() {
    local -a ids=()
    local id
    for id in "$@"; do ids+=(-e "$(hex "$id")"); done
    stacking | grep -ix "${ids[@]}" | tail -n1
}

# Another program's window over the main window, given the keyboard by a
# click, as the pupil gives it: xev's. A window manager that keeps programs
# from taking the keyboard unasked (mutter, kwin) must see the later start
# as the pupil's asking.
other_program() {
    xev -geometry 700x500+0+0 -name 'Another program' >/dev/null 2>&1 &
    other_pid=$!
    _pids+=("$other_pid")
    local tries=0
    until other="$(xdotool search --onlyvisible --name 'Another program' 2>/dev/null | head -n1)" && [[ -n "$other" ]]; do
        ((++tries > 100)) && fail "xev's window did not appear"
        sleep 0.1
    done
    sleep 0.5
    click 300 200
    [[ "$WM" == none ]] && xdotool windowfocus "$other"
    sleep 0.2
    [[ "$(keyboard)" == "$(hex "$other")" ]] || fail "xev's window did not get the keyboard"
}

# Starts the program again and checks what that does: FRONT is the window
# that then stands in front with the keyboard.
start_again() {
    local what="$1" front="$2" started took status id
    xev -root -event substructure >"$ARTIFACTS/maps-$what.log" 2>&1 &
    local watcher=$!
    sleep 0.5
    started=$(date +%s%N)
    status=0
    timeout 10 "$program" >"$ARTIFACTS/second-$what.log" 2>&1 || status=$?
    took=$((($(date +%s%N) - started) / 1000000))
    sleep 1
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    # It must end of itself (timeout's 124 says it did not); how long it
    # takes is told, not judged: speed is the benchmarks' business.
    [[ "$status" != 124 ]] || fail "$what: the later start had not ended after 10 s"
    [[ "$status" == 0 ]] || fail "$what: the later start ended with status $status"
    echo "$what: the later start ended in $took ms"
    # A window that was mapped on the root meanwhile (xev's second line of
    # each MapNotify names it) and is gone once the later start has ended was
    # the later start's, or its frame. The running copy's minimised window,
    # mapped again, stays.
    for id in $(awk '/^MapNotify/ {getline; sub(/.*window /, ""); sub(/,.*/, ""); print}' "$ARTIFACTS/maps-$what.log"); do
        xwininfo -id "$id" >/dev/null 2>&1 || fail "$what: a window was shown and went again ($id)"
    done
    [[ "$(keyboard)" == "$(hex "$front")" ]] || fail "$what: the keyboard is with $(keyboard), not $(hex "$front")"
    local others=("$chart")
    [[ -n "${other:-}" ]] && others+=("$other")
    [[ "$(in_front "$front" "$main" "${others[@]}")" == "$(hex "$front")" ]] || fail "$what: $(hex "$front") is not in front"
    [[ "$(in_front "$main" "${others[@]}")" == "$(hex "$main")" ]] || fail "$what: the main window is not in front"
    if [[ "$WM" != none ]]; then
        xprop -id "$main" WM_STATE | grep -q 'window state: Normal' || fail "$what: the main window is not back on screen"
    fi
    [[ "$(window_geometry "$chart")" == "$chart_at" ]] || fail "$what: the chart window moved"
    xwininfo -id "$chart" | grep -q 'IsViewable' || fail "$what: the chart window went off screen"
    echo "ok: $what: the later start ended with status 0 in $took ms"
}

other_program
start_again "behind another program's window" "$main"
kill "$other_pid"
other=""

# The help dialog open, behind another program's window: it stays in front
# of the main window, with the keyboard; Esc then closes it.
read -r x y _ _ <<<"$(window_geometry "$main")"
click $((x + 61)) $((y + 296))
help="$(wait_window 'HelpForm1')"
other_program
start_again "help dialog open" "$help"
key Escape
[[ -z "$(program_window 'HelpForm1')" ]] || fail "Esc did not close the help dialog"
kill "$other_pid"
other=""
sleep 0.5

# Behind the chart window, which has the keyboard.
read -r x y _ _ <<<"$(window_geometry "$chart")"
click $((x + 300)) $((y + 380))
[[ "$WM" == none ]] && xdotool windowraise "$chart" windowfocus "$chart"
sleep 0.3
[[ "$(in_front "$main" "$chart")" == "$(hex "$chart")" ]] || fail "the main window did not go behind the chart window"
start_again "behind the chart window" "$main"

# Minimised (where the window manager lets it be: mutter does not minimise a
# window that offers no minimising): it comes back from the task bar.
wm_request minimise "$main"
if xprop -id "$main" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
    start_again "minimised" "$main"
else
    echo "ok: $WM did not minimise the main window"
fi

# The running copy goes on as before: Exit ends it, and a start at once,
# while it ends, is a copy of its own.
read -r x y _ _ <<<"$(window_geometry "$main")"
ending="$PROGRAM_PID"
click $((x + 414)) $((y + 28))
start_program "$program"
[[ -n "$(program_window 'Vodrin Simulator')" ]] || fail "the start at Exit showed no main window"
status=0
wait "$ending" || status=$?
[[ "$status" == 0 ]] || fail "Exit ended the program with status '$status'"
echo "PASS: a later start brings the running copy forward and ends ($WM)"
