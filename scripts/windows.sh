#!/usr/bin/env bash
# Builds the program for Windows on this Debian machine:
#   1. the packages, and the tools of the build for this machine that render
#      the pictures and the icon when the program is built
#      (scripts/setup.sh --windows): they need Qt SVG, which the Windows Qt
#      has not, and they run here, not on Windows; and the program for this
#      machine, which the Wine tests compare the Windows program with;
#   2. Qt for Windows, built once from Debian's source into a cache outside
#      the repository (scripts/windows-qt.sh);
#   3. the program and the tests of its parts without widgets, cross-built
#      against that Qt into build-windows/; the tests run under Wine
#      (tests/windows/wine.sh) with: ctest --test-dir build-windows; the
#      Windows program run as a pupil runs it, beside the Linux program, with:
#      ctest --test-dir build-windows -L wine (tests/windows/)
#
# Arguments are the targets to build (all when none is given), e.g.
#   bash scripts/windows.sh vodrin_simulation_core vodrin_charts_core tst_model
# or "package": the installer build-windows/vodrin-<version>-setup.exe and the
# portable build-windows/vodrin-<version>-windows.zip (docs/windows.md).
#
#   BUILD_DIR            the build for this machine (default build/)
#   WINDOWS_BUILD_DIR    the Windows build (default build-windows/)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
host="${BUILD_DIR:-$here/build}"
build="${WINDOWS_BUILD_DIR:-$here/build-windows}"

BUILD_DIR="$host" bash "$here/scripts/setup.sh" --windows

qt="$(bash "$here/scripts/windows-qt.sh" | tail -n1)"
# The source it was built from, named in the notes that ship with the program.
qt_source="$(bash "$here/scripts/qt-source.sh" 2>/dev/null | tail -n1)"

# A build made against another Qt for Windows (its options changed) starts
# afresh: CMake keeps the toolchain a build folder was first configured with.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi

# Qt's toolchain file finds the Windows Qt and the machine's Qt tools, and
# hands the compilers over to ours, named here since the one recorded when Qt
# was built may be in another checkout.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
  -DVODRIN_HOST_BUILD="$host" -DVODRIN_QT_SOURCE="$qt_source" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$here/tests/windows/wine.sh" >/dev/null

targets=()
for t in "$@"; do
  [[ $t == package ]] && t=windows_package
  targets+=(--target "$t")
done
cmake --build "$build" "${targets[@]}"
