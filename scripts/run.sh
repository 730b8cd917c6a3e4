#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine (the packages the program needs
# to build and run, and the program itself) and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" --program
exec "${BUILD_DIR:-$here/build}/app/vodrin"
