#!/usr/bin/env bash
# Frames and places of the windows under IceWM.
WM=icewm
source "$(dirname "$0")/frames.sh"
