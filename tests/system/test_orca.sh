#!/usr/bin/env bash
# What a blind pupil hears: the desktop's own screen reader, Orca, speaking
# through speech-dispatcher and espeak-ng (its sound to nowhere), while the
# pupil does a whole experiment and its write-up with the keyboard alone.
# Every line Orca speaks is read from its debug file.
source "$(dirname "$0")/lib.sh"

start_x
start_wm openbox
# Orca, speech-dispatcher and the accessibility bus run with a home and a
# runtime folder of the test's own, and end with its D-Bus session.
export HOME="$ARTIFACTS/home" XDG_RUNTIME_DIR="$ARTIFACTS/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache" XDG_DATA_HOME="$HOME/.local/share"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/spoken.py" "$1" "$ARTIFACTS" \
    || fail "the pupil did not hear what they need (Orca's speech in $ARTIFACTS/speech.txt)"
echo "PASS: Orca speaks a whole experiment done by keys"
