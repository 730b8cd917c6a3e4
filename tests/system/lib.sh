# Shared by the system tests: runs the real program in a real X server, as a
# pupil would, and looks at the screen. Source it; every function cleans up
# after itself when the test exits.
#
#   start_x                  start Xvfb on a free display; exports DISPLAY
#   start_wm NAME            start a window manager on it (openbox, xfwm4,
#                            mutter in X11 mode, marco; none: no window
#                            manager) and wait until it runs
#   start_program PATH       run the program under its own D-Bus session; waits
#                            for its main window; sets PROGRAM_PID, and
#                            PROGRAM_CHILD, the program's own process
#   program_child PATH       the process under $PROGRAM_PID that runs PATH
#   program_window NAME      X window id of the program's visible window whose
#                            title contains NAME (empty when none)
#   window_geometry ID       "x y w h" of a window's client area on screen
#   frame_geometry ID        "x y w h" of its outer frame as the window
#                            manager tells it (the client area itself where
#                            no window manager frames it)
#   wm_functions ID          which of "close minimise maximise" the window
#                            offers the window manager (_MOTIF_WM_HINTS)
#   wait_window NAME         waits for the program's window NAME; prints its id
#   close_request ID         asks a window to close, as a close box does
#   wm_request VERB ID       asks the window manager to minimise, maximise or
#                            lower a window, as its buttons and task bars do
#   screenshot FILE          a true picture of the whole screen (PNG)
#   pixel FILE X Y           colour of one pixel of a screenshot: "r g b"
#   click X Y                a real left click at a screen position
#   open_chart               clicks Chart and waits for the chart window; sets
#                            gx gy, its client area's place on screen
#   at X Y                   a real left click at a place in the chart window
#   type_text TEXT           real key presses for TEXT
#   key NAME...              real key presses (xdotool names: Tab, Escape, Return)
#   wait_exit SECONDS        waits for the program to end; prints its exit status
#   expect_pixel FILE X Y "r g b"   fails unless the pixel has that colour
#   same_pixels A B NAME [MASK] [LEVELS]   fails unless the two pictures are
#                            the same, pixel for pixel, but for the rectangle
#                            MASK ("x y w h"; "" for none) where one is given,
#                            and for channels that differ by at most LEVELS
#                            (of 255; 0 unless given); keeps the difference
#                            as diff-NAME.png
#   answer_error_box WHAT NAME      waits for the error box that WHAT brings,
#                            keeps a screenshot error-NAME.png, closes it with
#                            Enter and checks the program goes on
#   fail MESSAGE             prints MESSAGE, a screenshot's path, and exits 1
#
# Screenshots are kept in $ARTIFACTS (a temporary folder unless set).
#
# Every wait is bounded by the clock (since START_US=$(now_us); past START_US
# SECONDS), never by a count of tries, whose every try takes longer on a busy
# machine. Where the program promises a time (an error box after a print),
# the bound is that promise and a margin for the X server; where it promises
# none (a window showing, a server starting), the bound is what a pupil would
# still call working, well beyond an idle machine's fraction of a second.

set -euo pipefail

# The clock in microseconds, and whether SECONDS have passed since START.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
past() { (($(now_us) - $1 > $2 * 1000000)); }

ARTIFACTS="${ARTIFACTS:-$(mktemp -d /tmp/vodrin-system.XXXXXX)}"
mkdir -p "$ARTIFACTS"
_pids=()

_cleanup() {
    local pid
    # End the program itself first: dbus-run-session then stops the program's
    # D-Bus daemon; killing dbus-run-session instead would leave it behind.
    if [[ -n "${PROGRAM_CHILD:-}" ]]; then
        kill "$PROGRAM_CHILD" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$PROGRAM_PID" 2>/dev/null || break
            sleep 0.1
        done
    fi
    for pid in "${_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap _cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" ]]; then
        local shot="$ARTIFACTS/failure-$(date +%s%N).png"
        import -window root "$shot" 2>/dev/null && echo "screen at failure: $shot" >&2
    fi
    exit 1
}

start_x() {
    local fdfile="$ARTIFACTS/displayfd"
    # -displayfd picks a free display number itself and tells it to us.
    # -noreset: without it the server resets itself whenever its last client
    # leaves (xdpyinfo below, say), and a client connecting during the reset
    # is turned away ("cannot open display").
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -dpi 96 -nolisten tcp -ac 3>"$fdfile" \
        >"$ARTIFACTS/xvfb.log" 2>&1 &
    _pids+=($!)
    local start
    start="$(now_us)"
    # Xvfb writes the display number and a newline once it is ready.
    until grep -qE '^[0-9]+$' "$fdfile" 2>/dev/null; do
        past "$start" 30 && fail "Xvfb did not start (see $ARTIFACTS/xvfb.log)"
        sleep 0.05
    done
    export DISPLAY=":$(tr -d '\n' <"$fdfile")"
    until xdpyinfo >/dev/null 2>&1; do
        past "$start" 30 && fail "X server $DISPLAY does not answer"
        sleep 0.05
    done
}

open_chart() {
    click 516 28 # Chart
    local chart
    chart="$(program_window 'Graph Form')"
    [[ -n "$chart" ]] || fail "the chart window is not on screen"
    read -r gx gy _ _ <<<"$(window_geometry "$chart")"
}

at() { click $((gx + $1)) $((gy + $2)); }

start_wm() {
    WM="$1"
    [[ "$WM" == none ]] && return
    # Should a window manager still fail to open the display (openbox: "Failed
    # to open the display", xfwm4 and marco through GTK: "cannot open
    # display", mutter: "Failed to open X Window System display"), as it
    # now and then did before the server ran with -noreset, its start is tried
    # again (twice at most), with what the display showed kept beside its log.
    local attempt
    for attempt in 1 2 3; do
        _start_wm_once && return
        grep -Eq 'open the display|cannot open display|open X Window System display' "$ARTIFACTS/wm.log" || break
        {
            echo "attempt $attempt: DISPLAY=$DISPLAY"
            ls -la /tmp/.X11-unix /tmp/.X*-lock || true
            xdpyinfo | head -5 || true
            cat "$ARTIFACTS/wm.log"
        } >>"$ARTIFACTS/wm-retries.log" 2>&1
        sleep 0.5
    done
    fail "$WM ended at its start (see $ARTIFACTS/wm.log)"
}

_start_wm_once() {
    # The window managers' own settings, not the user's.
    export XDG_CONFIG_HOME="$ARTIFACTS/config"
    mkdir -p "$XDG_CONFIG_HOME"
    case "$WM" in
    openbox)
        openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    xfwm4)
        # xfwm4 reads its settings over a D-Bus session of its own.
        _own_session_bus
        xfwm4 --compositor=off --sm-client-disable >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    mutter)
        # GNOME's window manager on Xorg: its settings over a D-Bus session
        # of its own, its sockets in a runtime folder of the test's.
        _own_session_bus
        export XDG_RUNTIME_DIR="$ARTIFACTS/runtime"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
        mutter --x11 --replace --sm-disable >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    marco)
        # MATE's window manager, as MATE starts it without its compositor.
        _own_session_bus
        marco --replace --no-composite --sm-disable >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    kwin)
        # KDE Plasma's window manager with its Breeze frames, as Plasma on
        # Xorg starts it, without its compositor; its settings over a D-Bus
        # session of its own.
        _own_session_bus
        export XDG_RUNTIME_DIR="$ARTIFACTS/runtime"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
        printf '[Compositing]\nEnabled=false\n' >"$XDG_CONFIG_HOME/kwinrc"
        KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb kwin_x11 --replace >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    icewm)
        # IceWM with its task bar, as a school's light desktop runs it.
        icewm --replace >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    fluxbox)
        fluxbox >"$ARTIFACTS/wm.log" 2>&1 &
        _pids+=($!)
        ;;
    *) fail "no window manager named $WM" ;;
    esac
    local wm_pid="${_pids[-1]}" start
    start="$(now_us)"
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$wm_pid" 2>/dev/null || return 1
        past "$start" 60 && fail "$WM did not start (see $ARTIFACTS/wm.log)"
        sleep 0.05
    done
}

_own_session_bus() {
    local bus
    bus="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"
    export DBUS_SESSION_BUS_ADDRESS="${bus%%$'\n'*}"
    _pids+=("${bus##*$'\n'}")
}

frame_geometry() {
    # The frame the window manager says it drew (_NET_FRAME_EXTENTS: left,
    # right, top, bottom) around the client area. mutter's and marco's own
    # frame windows are larger than that, by borders nobody sees.
    local id="$1" extents x y w h l r t b
    extents="$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')"
    if [[ -n "$extents" ]]; then
        IFS=', ' read -r l r t b <<<"$extents"
        read -r x y w h <<<"$(window_geometry "$id")"
        echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
        return
    fi
    # Else the window's ancestor just below the root is the window manager's
    # frame, or the window itself where none frames it.
    local root parent
    root="$(xwininfo -root | awk '/Window id:/ {print $4}')"
    while parent="$(xwininfo -tree -id "$id" | awk '/Parent window id:/ {print $4}')" &&
        [[ -n "$parent" && "$parent" != "$root" ]]; do
        id="$parent"
    done
    window_geometry "$id"
}

wm_functions() {
    local hints flags functions out=()
    hints="$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p')"
    IFS=', ' read -r flags functions _ <<<"${hints:-0, 0}"
    # Without the functions field every function is offered; with MWM_FUNC_ALL
    # the ones listed are those taken away.
    ((flags & 1)) || functions=1
    local all=$((functions & 1))
    (((functions & 32) != 0 ^ all)) && out+=(close)
    (((functions & 8) != 0 ^ all)) && out+=(minimise)
    (((functions & 16) != 0 ^ all)) && out+=(maximise)
    echo "${out[*]}"
}

wait_window() {
    local start id=""
    start="$(now_us)"
    until id="$(program_window "$1")" && [[ -n "$id" ]]; do
        past "$start" 30 && fail "no window '$1'"
        sleep 0.1
    done
    # Let the window manager frame it.
    sleep 0.5
    echo "$id"
}

close_request() {
    wm_request close "$1"
}

wm_request() {
    "${WM_REQUEST:?the window manager request helper is not built}" "$1" "$2"
    sleep 0.5
}

window_geometry() {
    local info
    info="$(xwininfo -id "$1")"
    local x y w h
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    echo "$x $y $w $h"
}

start_program() {
    local program="$1"
    # Its own D-Bus session, which ends with the program: no stray daemon.
    dbus-run-session -- "$program" >"$ARTIFACTS/program.log" 2>&1 &
    PROGRAM_PID=$!
    _pids+=("$PROGRAM_PID")
    local start
    start="$(now_us)"
    PROGRAM_CHILD="$(program_child "$program")" || exit 1
    until [[ -n "$(xdotool search --all --onlyvisible --pid "$PROGRAM_CHILD" --name 'Vodrin Simulator' 2>/dev/null)" ]]; do
        kill -0 "$PROGRAM_CHILD" 2>/dev/null || fail "the program ended before its main window appeared (see $ARTIFACTS/program.log)"
        past "$start" 60 && fail "the main window did not appear within 60 s"
        sleep 0.05
    done
    # Let the first paint land.
    sleep 0.5
}

# The program's own process under dbus-run-session ($PROGRAM_PID), to
# search its windows: the child that runs PATH itself, not the D-Bus daemon,
# whose command line names the program too until it has started.
program_child() {
    local exe start pid
    exe="$(readlink -f "$1")"
    start="$(now_us)"
    while :; do
        for pid in $(pgrep -P "$PROGRAM_PID" || true); do
            [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$exe" ]] && { echo "$pid"; return; }
        done
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended at its start (see $ARTIFACTS/program.log)"
        past "$start" 30 && fail "the program did not start (see $ARTIFACTS/program.log)"
        sleep 0.05
    done
}

program_window() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_CHILD" --name "$1" 2>/dev/null | head -n1 || true
}

screenshot() {
    import -window root "$1"
}

pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

click() {
    # --sync waits for the pointer to arrive, and for ever when it is there already.
    local here
    here="$(xdotool getmouselocation --shell | awk -F= '/^[XY]=/ {printf "%s ", $2}')"
    if [[ "$here" == "$1 $2 " ]]; then
        xdotool click 1
    else
        xdotool mousemove --sync "$1" "$2" click 1
    fi
    sleep 0.2
}

type_text() {
    xdotool type --delay 40 -- "$1"
    sleep 0.2
}

key() {
    xdotool key --delay 40 "$@"
    sleep 0.2
}

wait_exit() {
    local seconds="$1" start
    start="$(now_us)"
    while kill -0 "$PROGRAM_PID" 2>/dev/null; do
        past "$start" "$seconds" && { echo timeout; return; }
        sleep 0.05
    done
    local status=0
    wait "$PROGRAM_PID" || status=$?
    echo "$status"
}

answer_error_box() {
    # The error box has the program's title as its caption.
    local start
    start="$(now_us)"
    until [[ -n "$(program_window 'Brenquist School')" ]]; do
        past "$start" 30 && fail "no error box after $1"
        sleep 0.1
    done
    screenshot "$ARTIFACTS/error-$2.png"
    key Return
    start="$(now_us)"
    while [[ -n "$(program_window 'Brenquist School')" ]]; do
        past "$start" 15 && fail "the error box did not close with Enter"
        sleep 0.1
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended after $1"
}

# Asserts that a screenshot's pixel has the colour "r g b".
expect_pixel() {
    local file="$1" x="$2" y="$3" want="$4" got
    got="$(pixel "$file" "$x" "$y")"
    [[ "$got" == "$want" ]] || fail "pixel ($x, $y) is '$got', expected '$want' ($file)"
}

same_pixels() {
    local differ a="$1" b="$2" levels="${5:-0}"
    if [[ -n "${4:-}" ]]; then
        local x y w h
        read -r x y w h <<<"$4"
        a="$ARTIFACTS/masked-$3-a.png"
        b="$ARTIFACTS/masked-$3-b.png"
        convert "$1" -fill magenta -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$a"
        convert "$2" -fill magenta -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$b"
    fi
    if [[ "$(identify -format '%wx%h' "$a")" != "$(identify -format '%wx%h' "$b")" ]]; then
        fail "$3: the pictures differ in size ($1, $2)"
    fi
    # The pixels where a channel differs by more than LEVELS (of 255).
    differ="$(convert "$a" "$b" -compose difference -composite -separate -evaluate-sequence max \
        -threshold "$(awk -v l="$levels" 'BEGIN { printf "%.4f%%", (l + 0.5) * 100 / 255 }')" \
        -format '%[fx:round(mean * w * h)]' info:)"
    if [[ "$differ" != "0" ]]; then
        compare "$a" "$b" "$ARTIFACTS/diff-$3.png" 2>/dev/null || true
        fail "$3: $differ pixels differ between the two programs (diff-$3.png, $1, $2)"
    fi
    rm -f "$ARTIFACTS/diff-$3.png"
}
