#!/usr/bin/env bash
# Frames and places of the windows under mutter in X11 mode (GNOME on Xorg).
WM=mutter
source "$(dirname "$0")/frames.sh"
