#!/usr/bin/env bash
# The program as a screen reader meets it: its accessible tree read through
# AT-SPI, after real clicks and typing, in a D-Bus session of the test's own.
source "$(dirname "$0")/lib.sh"

start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own Python, which has its pyatspi.
# The session bus starts the accessibility bus and its registry on demand;
# both end with the session.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screenreader.py" "$1" "$ARTIFACTS" \
    || fail "the screen reader's view is wrong (screenshots in $ARTIFACTS)"
sleep 1
for pid in $(cat "$ARTIFACTS/atspi-pids" 2>/dev/null); do
    state="$(ps -o stat= -p "$pid" || true)"
    [[ -z "$state" || "$state" == Z* ]] || fail "the accessibility bus process $pid was left behind"
done
echo "PASS: names, roles and values through AT-SPI"
