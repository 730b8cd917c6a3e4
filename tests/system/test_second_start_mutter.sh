#!/usr/bin/env bash
# A later start while the program runs, under mutter (GNOME on Xorg), which
# keeps programs from taking the keyboard without the pupil's say.
WM=mutter
source "$(dirname "$0")/secondstart.sh"
