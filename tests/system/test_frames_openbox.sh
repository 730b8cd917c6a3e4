#!/usr/bin/env bash
# Frames and places of the windows under openbox.
WM=openbox
source "$(dirname "$0")/frames.sh"
