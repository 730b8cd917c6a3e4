#!/usr/bin/env bash
# Frames and places of the windows under marco (MATE).
WM=marco
source "$(dirname "$0")/frames.sh"
