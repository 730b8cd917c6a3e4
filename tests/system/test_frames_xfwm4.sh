#!/usr/bin/env bash
# Frames and places of the windows under xfwm4.
WM=xfwm4
source "$(dirname "$0")/frames.sh"
