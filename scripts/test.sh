#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine (packages, build) and runs every
# test: the unit and window tests on Qt's offscreen platform, the fuzzer for a
# bounded time, and the system tests, which start their own X server and print
# server and stop them again. Then it builds the unit and window tests once
# more with AddressSanitizer and UndefinedBehaviorSanitizer, into build-asan/,
# and runs them there: any finding fails the run. Last it cross-builds the
# Windows program (scripts/windows.sh; the first time on a machine this builds
# Qt for Windows, about 20 minutes) and runs its tests under Wine; and builds
# the program for the browser (scripts/web.sh; the first time on a machine
# this builds Qt for WebAssembly, about 40 minutes) and runs its tests in
# Chromium. Arguments go to every ctest run (for example -R tst_entry).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The tests themselves are built with warnings as errors.
VODRIN_WERROR=ON "$here/scripts/setup.sh" --tests

status=0
(cd "${BUILD_DIR:-$here/build}" && ctest --output-on-failure --timeout 900 "$@") || status=1

# Only the libraries and the test programs, at -O1: enough for the sanitizers
# to see through the code, and quick to build. ccache, where installed, makes
# the rebuilds quicker still.
asan="${ASAN_BUILD_DIR:-$here/build-asan}"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$asan" -G Ninja -DVODRIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" "${launcher[@]}" >/dev/null
cmake --build "$asan"
echo "test: the unit and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$asan" && ctest --output-on-failure --timeout 900 "$@") || status=1

# The Windows program, built here and tested under Wine in its own X server.
windows="${WINDOWS_BUILD_DIR:-$here/build-windows}"
echo "test: the Windows program under Wine"
if WINDOWS_BUILD_DIR="$windows" bash "$here/scripts/windows.sh"; then
  (cd "$windows" && ctest --output-on-failure --timeout 900 "$@") || status=1
else
  status=1
fi

# The browser's program, built here and tested in Chromium.
web="${WEB_BUILD_DIR:-$here/build-web}"
echo "test: the browser's program in Chromium"
if WEB_BUILD_DIR="$web" bash "$here/scripts/web.sh"; then
  (cd "$web" && ctest --output-on-failure --timeout 900 "$@") || status=1
else
  status=1
fi

exit "$status"
