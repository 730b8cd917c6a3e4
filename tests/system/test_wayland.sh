#!/usr/bin/env bash
# The program in a Wayland session: weston as the compositor, shown in a
# window of the test's own X server (weston's X11 backend), which carries the
# real clicks and keys to it, and Qt's Wayland platform plugin installed.
#
# With an X server at hand, as XWayland gives a Wayland session, the program
# runs on the X server, where it places and raises its own windows. With
# Wayland chosen, the compositor places the windows and Qt draws their title
# bars, with minimise and maximise on every one: a dialog minimised there is
# at once back on screen, in front and as the pupil left it, a maximised one
# keeps its size, and the program takes input after every dialog. Chart and
# Vodrin bring their window to the front, also from minimised. The error box
# stays in reach as the dialogs do. The windows
# carry the desktop entry's name as their application id.
source "$(dirname "$0")/lib.sh"

start_x
export XDG_RUNTIME_DIR="$ARTIFACTS/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
WL=vodrin-test
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WL" \
    --idle-time=0 --debug >"$ARTIFACTS/weston.log" 2>&1 &
_pids+=($!)

# The compositor's windows, topmost first, from its scene graph (weston's
# debug protocol): "x1 y1 x2 y2|title|application id", the title bar and
# border Qt draws included.
wl_windows() {
    WAYLAND_DISPLAY="$WL" weston-debug scene-graph 2>/dev/null | awk '
        /role xdg_toplevel/ {
            if (match($0, /top-level window .* of [^,]*/)) {
                s = substr($0, RSTART + 18, RLENGTH - 18)
                i = index(s, "\x27 of ")
                title = substr(s, 1, i - 1); app = substr(s, i + 5)
            }
            next
        }
        title != "" && /position:/ {
            gsub(/[(),>-]/, " ")
            print $2, $3, $4, $5 "|" title "|" app
            title = ""
        }'
}

# "x1 y1 x2 y2" of the topmost window whose title matches the pattern.
wl_window() {
    wl_windows | awk -F'|' -v p="$1" '$2 ~ p { print $1; exit }'
}

wl_topmost() {
    wl_windows | head -n1 | cut -d'|' -f2
}

wait_wl_window() {
    local tries=0 place=""
    until place="$(wl_window "$1")" && [[ -n "$place" ]]; do
        ((++tries > 100)) && fail "no window '$1' on the compositor"
        sleep 0.1
    done
    sleep 0.5 # let it paint
    wl_window "$1"
}

tries=0
until [[ -S "$XDG_RUNTIME_DIR/$WL" ]] && wl_windows >/dev/null && [[ -n "$(WAYLAND_DISPLAY="$WL" weston-debug scene-graph 2>/dev/null)" ]]; do
    ((++tries > 200)) && fail "weston did not start (see $ARTIFACTS/weston.log)"
    sleep 0.05
done

# 1. A Wayland session with an X server at hand: the program runs on X.
XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$WL" start_program "$1"
[[ -n "$(program_window 'Vodrin Simulator')" ]] || fail "the program did not run on the X server"
[[ -z "$(wl_window 'Vodrin Simulator')" ]] || fail "the program ran on Wayland with an X server at hand"
[[ "$(xprop -id "$(program_window 'Vodrin Simulator')" WM_CLASS)" == *'"vodrin"'* ]] ||
    fail "the main window's class is not the desktop entry's StartupWMClass"
click 414 28 # Exit
[[ "$(wait_exit 10)" == 0 ]] || fail "Exit did not end the program on the X server"
PROGRAM_CHILD=""

# 2. Wayland chosen.
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$WL" \
    dbus-run-session -- "$1" >"$ARTIFACTS/program.log" 2>&1 &
PROGRAM_PID=$!
_pids+=("$PROGRAM_PID")
PROGRAM_CHILD="$(program_child "$1")" || exit 1
wait_wl_window 'Vodrin Simulator' >/dev/null
wait_wl_window 'Graph Form' >/dev/null
[[ "$(wl_windows | awk -F'|' '$2 ~ /Vodrin Simulator/ { print $3 }')" == org.brenquist.vodrin ]] ||
    fail "the main window's application id is not the desktop entry's name"
[[ "$(wl_topmost)" == *'Vodrin Simulator' ]] || fail "the main window does not start in front"

# A point of the main window's client area (inside Qt's border of 3 and title bar of 30).
main_point() {
    local x1 y1
    read -r x1 y1 _ _ <<<"$(wl_window 'Vodrin Simulator')"
    echo "$((x1 + 3 + $1)) $((y1 + 30 + $2))"
}
chart_point() {
    local x1 y1
    read -r x1 y1 _ _ <<<"$(wl_window 'Graph Form')"
    echo "$((x1 + 3 + $1)) $((y1 + 30 + $2))"
}

# Opens a dialog with a click, then minimises it and maximises it through
# Qt's title bar, and closes it with its key: it must stay on screen, in
# front, looking the same and as large, and close with the key.
dialog_in_reach() {
    local what="$1" title="$2" closekey="$3" x1 y1 x2 y2 nx1 ny1 nx2 ny2
    read -r x1 y1 x2 y2 <<<"$(wait_wl_window "$title")"
    [[ "$(wl_topmost)" =~ $title ]] || fail "$what: not in front"
    screenshot "$ARTIFACTS/$what-opened.png"
    convert "$ARTIFACTS/$what-opened.png" -crop "$((x2 - x1))x$((y2 - y1 - 30))+$x1+$((y1 + 30))" +repage \
        "$ARTIFACTS/$what-0.png"
    click $((x2 - 64)) $((y1 + 15)) # minimise
    sleep 0.8
    read -r nx1 ny1 nx2 ny2 <<<"$(wl_window "$title")"
    [[ -n "$nx1" ]] || fail "$what: minimised out of reach"
    [[ "$(wl_topmost)" =~ $title ]] || fail "$what: not in front after minimising"
    screenshot "$ARTIFACTS/$what-minimised.png"
    convert "$ARTIFACTS/$what-minimised.png" -crop "$((nx2 - nx1))x$((ny2 - ny1 - 30))+$nx1+$((ny1 + 30))" +repage \
        "$ARTIFACTS/$what-1.png"
    # The same dialog, but for a button lit by the pointer or the focus.
    local differ
    differ="$(compare -metric AE -fuzz 5% "$ARTIFACTS/$what-0.png" "$ARTIFACTS/$what-1.png" null: 2>&1 || true)"
    ((${differ%%.*} * 20 < (nx2 - nx1) * (ny2 - ny1 - 30))) ||
        fail "$what: looks different after minimising (see $what-0.png, $what-1.png)"
    click $((nx2 - 40)) $((ny1 + 15)) # maximise
    sleep 0.8
    read -r x1 y1 x2 y2 <<<"$(wl_window "$title")"
    [[ "$((x2 - x1)) $((y2 - y1))" == "$((nx2 - nx1)) $((ny2 - ny1))" ]] ||
        fail "$what: maximised to $((x2 - x1)) x $((y2 - y1))"
    key "$closekey"
    sleep 0.3
    [[ -z "$(wl_window "$title")" ]] || fail "$what: $closekey did not close it"
}

# Every dialog the main window opens; each opening is input the program took
# after the dialog before.
click $(main_point 61 296)
dialog_in_reach help 'HelpForm1' Escape
click $(main_point 549 87)
dialog_in_reach co2-topic 'About Carbon Dioxide' Return
click $(main_point 549 153)
dialog_in_reach temperature-topic 'About Temperature' Return
click $(main_point 551 279)
dialog_in_reach light-topic '^About$' Return
click $(main_point 309 28)
dialog_in_reach about-box '^About$' Return
for _ in $(seq 9); do click $(main_point 519 72); done
dialog_in_reach warning '^Warning$' Return

# Chart brings the chart window to the front, its dialogs stay in reach, and
# Vodrin brings the main window back to the front.
click $(main_point 516 28)
sleep 0.8
[[ "$(wl_topmost)" == *'Graph Form' ]] || fail "Chart did not bring the chart window to the front"
click $(chart_point 440 363)
dialog_in_reach printer-setup 'Printer setup' Escape
click $(chart_point 435 17)
dialog_in_reach not-enough-points '^Twit$' Escape
# A letter typed as the candle's reading: the error box.
click $(chart_point 580 114)
type_text x
dialog_in_reach error-box 'Brenquist School' Return
click $(chart_point 220 365)
sleep 0.8
[[ "$(wl_topmost)" == *'Vodrin Simulator' ]] || fail "Vodrin did not bring the main window to the front"

# Minimised, the chart window comes back at once; its Vodrin button brings
# the main window to the front, wherever the compositor put the two.
click $(main_point 516 28)
sleep 0.8
read -r _ y1 x2 _ <<<"$(wl_window 'Graph Form')"
click $((x2 - 64)) $((y1 + 15))
sleep 0.8
[[ -n "$(wl_window 'Graph Form')" ]] || fail "the chart window was minimised out of reach"
[[ "$(wl_topmost)" == *'Graph Form' ]] || fail "the chart window came back behind the main window"
screenshot "$ARTIFACTS/chart-back.png"
click $(chart_point 220 365)
sleep 0.8
[[ "$(wl_topmost)" == *'Vodrin Simulator' ]] || fail "Vodrin did not bring the main window to the front"

click $(main_point 414 28) # Exit
status="$(wait_exit 10)"
[[ "$status" == 0 ]] || fail "Exit ended the program on Wayland with status '$status'"
echo "PASS: X server chosen where at hand; on Wayland every dialog stays in reach and the program takes input after each"
