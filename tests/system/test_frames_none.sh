#!/usr/bin/env bash
# Frames and places of the windows without a window manager.
WM=none
source "$(dirname "$0")/frames.sh"
