#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine (packages, build) and starts the program.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
exec "${BUILD_DIR:-$here/build}/app/vodrin"
