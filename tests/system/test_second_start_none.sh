#!/usr/bin/env bash
# A later start while the program runs, without a window manager.
WM=none
source "$(dirname "$0")/secondstart.sh"
