#!/usr/bin/env bash
# Builds the program for the browser (WebAssembly) on this Debian machine:
#   1. the packages, and the tools of the build for this machine that render
#      the pictures and the icon when the program is built
#      (scripts/setup.sh --web): they need Qt SVG, which the browser's Qt has
#      not, and they run here; and the program for this machine, which the
#      browser's tests compare the browser's program with;
#   2. Qt for the browser, built once from Debian's source into a cache
#      outside the repository (scripts/web-qt.sh; the first time on a
#      machine about 40 minutes);
#   3. the program, built against that Qt into build-web/, and the folder a
#      web server sends, build-web/vodrin/, with build-web/vodrin-<version>-web.zip
#      (docs/web.md). Its tests run in Chromium with:
#      ctest --test-dir build -L web
#
#   bash scripts/web.sh          builds it
#   bash scripts/web.sh serve    builds it and serves it on http://127.0.0.1:8080/
#                                (PORT=<n> for another port) until Ctrl+C
#
#   BUILD_DIR        the build for this machine (default build/)
#   WEB_BUILD_DIR    the browser's build (default build-web/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
host="${BUILD_DIR:-$here/build}"
build="${WEB_BUILD_DIR:-$here/build-web}"

BUILD_DIR="$host" bash "$here/scripts/setup.sh" --web

qt="$(bash "$here/scripts/web-qt.sh" | tail -n1)"
# The source it was built from, named in the notes that ship with the program.
qt_source="$(bash "$here/scripts/qt-source.sh" 2>/dev/null | tail -n1)"
. "$here/scripts/web-env.sh"

# A build made against another Qt for the browser starts afresh: CMake keeps
# the toolchain a build folder was first configured with.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi

# Qt's toolchain file finds the browser's Qt and the machine's Qt tools, and
# hands the compilers over to emscripten's. Optimised for size: every byte
# is downloaded by every pupil.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$web_toolchain" \
  -DVODRIN_HOST_BUILD="$host" -DVODRIN_QT_SOURCE="$qt_source" >/dev/null
cmake --build "$build" --target web_package

if [[ ${1:-} == serve ]]; then
  port="${PORT:-8080}"
  echo "web: serving $build/vodrin on http://127.0.0.1:$port/ (Ctrl+C ends it)"
  exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/vodrin"
fi
