# Shared by the Wine tests: runs the Windows program under Wine, in an X
# server and a Wine prefix of the test's own, as a pupil would run it, and
# the Linux program beside it for comparison. Source it after setting
# nothing; it sources the system tests' lib.sh for the X server, the clicks,
# the keys and the screenshots, and adds:
#
#   start_wine_prefix        makes a fresh Wine prefix in $ARTIFACTS/prefix
#                            (its C: drive and registry); Wine's server for it
#                            is stopped when the test exits
#   start_windows_program EXE   starts EXE under Wine; waits for its main
#                            window; wait_exit then tells the status the
#                            wine process ended with, which is the program's
#   start_linux_program PATH starts the Linux program (lib.sh's start_program)
#   program_window NAME      X window id of the program's window whose title
#                            contains NAME (the test's X server has only the
#                            program's windows)
#   client_geometry ID W H   "x y w h" of the W x H client area of a window that
#                            Wine frames itself (no window manager): the
#                            frame's borders are as wide left, right and
#                            below; the title bar adds to the top
#   crop SHOT "x y w h" OUT  cuts a rectangle out of a screenshot
source "$(dirname "${BASH_SOURCE[0]}")/../system/lib.sh"

_wine_cleanup() {
    # The program first (lib.sh), then Wine's server for the test's prefix,
    # which would otherwise linger for a few seconds after its last program.
    _cleanup
    # Only the test's own prefix: a WINEPREFIX the test was started with is
    # the user's.
    if [[ "${WINEPREFIX:-}" == "$ARTIFACTS/prefix" && -d "$WINEPREFIX" ]]; then
        wineserver -k 2>/dev/null || true
        # Some hundred megabytes, and nothing to look at after a failure.
        [[ -n "${VODRIN_WINE_KEEP_PREFIX:-}" ]] || rm -rf "$WINEPREFIX"
    fi
}
trap _wine_cleanup EXIT

# Debian's wine64 alone puts no wine on the path: its programs are in
# /usr/lib/wine.
wine_program() {
    command -v wine || command -v wine64 || echo /usr/lib/wine/wine64
}
wineserver() {
    "$(type -P wineserver || echo /usr/lib/wine/wineserver)" "$@"
}

start_wine_prefix() {
    export WINEPREFIX="$ARTIFACTS/prefix"
    # Wine's own diagnostics would mix with the program's output; Mono and
    # Gecko, which no Qt program needs, would be offered for download; Wine's
    # menu builder would copy the prefix's menu entries into the user's own.
    export WINEDEBUG="${WINEDEBUG:--all}"
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # By hand, VODRIN_WINE_KEEP_PREFIX=1 with a fixed ARTIFACTS reuses the
    # prefix of the last run, which takes a minute or more to make.
    if [[ -z "${VODRIN_WINE_KEEP_PREFIX:-}" || ! -f "$WINEPREFIX/system.reg" ]]; then
        rm -rf "$WINEPREFIX"
        "$(wine_program)" wineboot -i >"$ARTIFACTS/wineboot.log" 2>&1 ||
            fail "Wine could not make its prefix (see $ARTIFACTS/wineboot.log)"
        # Windows' own frames, drawn by Wine as Windows draws them, where no
        # window manager runs: by default Wine leaves them to one.
        "$(wine_program)" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
            >>"$ARTIFACTS/wineboot.log" 2>&1 || fail "Wine's settings could not be written"
        wineserver -w
    fi
}

start_windows_program() {
    local exe="$1"
    # The exit status is written down as the program ends: wait_exit runs in
    # a subshell ($(...)), which cannot wait for its parent's children.
    rm -f "$ARTIFACTS/exit-status"
    (
        status=0
        "$(wine_program)" "$exe" >"$ARTIFACTS/program.log" 2>&1 || status=$?
        echo "$status" >"$ARTIFACTS/exit-status"
    ) &
    PROGRAM_PID=$!
    _pids+=("$PROGRAM_PID")
    local tries=0
    until [[ -n "$(program_window 'Vodrin Simulator')" ]]; do
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended at its start (see $ARTIFACTS/program.log)"
        ((++tries > 600)) && fail "the main window did not appear"
        sleep 0.1
    done
    # Let the first paint land.
    sleep 1
}

start_linux_program() {
    start_program "$1"
}

# The test's X server shows only the program's windows (Wine's, under Wine,
# which belong to no process the test started itself).
program_window() {
    xdotool search --all --onlyvisible --name "$1" 2>/dev/null | head -n1 || true
}

wait_exit() {
    local seconds="$1" waited=0
    until [[ -s "$ARTIFACTS/exit-status" ]]; do
        ((waited++ >= seconds * 20)) && { echo timeout; return; }
        sleep 0.05
    done
    cat "$ARTIFACTS/exit-status"
}

client_geometry() {
    local x y w h width="$2" height="$3" border
    read -r x y w h <<<"$(window_geometry "$1")"
    border=$(((w - width) / 2))
    echo "$((x + border)) $((y + h - border - height)) $width $height"
}

crop() {
    local x y w h
    read -r x y w h <<<"$2"
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$3"
}

