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
# this builds Qt for WebAssembly, about 20 minutes) and runs its tests in
# Chromium. The two Qt builds start at the beginning, beside the Linux tests. Arguments go to every ctest run (for example -R tst_entry).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The tests themselves are built with warnings as errors.
VODRIN_WERROR=ON "$here/scripts/setup.sh" --tests

# On a fresh machine the two Qt builds (for Windows and for the browser) are
# most of the run, and they need nothing the Linux tests do: they start now,
# one after the other at the lowest priority, while the Linux tests run, and
# the Windows and browser steps below wait for them (each Qt build holds a
# lock in the cache). Where both are cached this takes a few seconds.
ahead_log="${BUILD_DIR:-$here/build}/qt-ahead.log"
# Their packages are installed first, so that apt is done with before the
# Linux tests install the program's own package.
(
  nice -n 19 bash "$here/scripts/setup.sh" --windows --web --packages-only &&
    nice -n 19 bash "$here/scripts/windows-qt.sh" && nice -n 19 bash "$here/scripts/web-qt.sh"
) >"$ahead_log" 2>&1 &
ahead=$!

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

# The Qt builds started ahead: what they printed, where they failed (the steps
# below then build what is missing themselves, and say why they fail).
if ! wait "$ahead"; then
  echo "test: building Qt ahead failed; its last lines:"
  tail -n 20 "$ahead_log"
fi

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
