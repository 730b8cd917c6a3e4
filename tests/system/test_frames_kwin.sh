#!/usr/bin/env bash
# Frames and places of the windows under kwin (KDE Plasma).
WM=kwin
source "$(dirname "$0")/frames.sh"
