#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine (packages, build) and runs every
# test: the unit and window tests on Qt's offscreen platform, the fuzzer for a
# bounded time, and the system tests, which start their own X server and print
# server and stop them again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The tests themselves are built with warnings as errors.
VODRIN_WERROR=ON "$here/scripts/setup.sh"
cd "${BUILD_DIR:-$here/build}"
ctest --output-on-failure --timeout 900 "$@"
