#!/usr/bin/env bash
# A later start while the program runs, under openbox.
WM=openbox
source "$(dirname "$0")/secondstart.sh"
