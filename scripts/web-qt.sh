#!/usr/bin/env bash
# Builds Qt for the browser (WebAssembly) once, from Debian's own source of
# the Qt this machine builds the program with (scripts/qt-source.sh), with
# Debian's emscripten, and prints the folder it is installed in (the last
# line of its output; everything else goes to stderr).
#
# Static, release, single-threaded (a page needs no special headers to run
# it), with only what the program needs: Qt Core, Gui (its PDF writer draws
# the printed page) and Widgets, and the browser's platform plugin, which
# draws every window with WebGL. Installed into the same cache as the Qt for
# Windows, named by a key made of the source's checksum, the options below,
# emscripten's version and its toolchain file, so a later run with the same
# inputs reuses it and a change to any of them builds afresh. An interrupted
# build continues where it stopped.
#
# Needs emscripten and dpkg-source (scripts/setup.sh --web installs them).
#
#   JOBS=<n>             parallel compile jobs (default: the number of cores)
#   VODRIN_KEEP_QT_BUILD=1  keep the build folder after the install
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$here/scripts/web-env.sh"
cache="$web_cache"

say() { echo "web-qt: $*" >&2; }

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # The machine's own Qt, of the same version, runs moc, rcc and uic.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Qt 6.4 asks for emscripten 3.1.14 and builds with Debian's 3.1.6.
  -DEMCC_VERSION=3.1.6
  -DQT_EMCC_RECOMMENDED_VERSION=3.1.14
  # One thread: a threaded page needs cross-origin isolation headers that a
  # school's plain web server does not send. The program prints without a
  # second thread in the browser.
  -DFEATURE_thread=OFF
  # Modules the program does not use in the browser. The page it prints is
  # drawn by Qt Gui's PDF writer and handed to the browser.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_testlib=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF
  # The browser's platform plugin draws with WebGL, so OpenGL stays.
  -DFEATURE_opengl=ON
  -DFEATURE_vulkan=OFF
  # The program draws with the Fusion style on Qt's raster engine, reads no
  # picture files and writes PNG only; its PDF pages are lines and text.
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_jpeg=OFF
  # Widgets and text formats it does not use: each left out is compile steps
  # saved on every machine that builds Qt afresh, and bytes every pupil's
  # browser does not download.
  -DFEATURE_graphicsview=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_dockwidget=OFF
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_toolbox=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_fontcombobox=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_columnview=OFF
  -DFEATURE_undocommand=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_sessionmanager=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF
  # Every third-party library from Qt's own source, built into Qt.
  -DFEATURE_pkg_config=OFF
  -DFEATURE_icu=OFF
  -DFEATURE_zstd=OFF
  -DFEATURE_freetype=ON
  -DFEATURE_harfbuzz=ON
  -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_zlib=OFF
  -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF
)

mapfile -t got < <(bash "$here/scripts/qt-source.sh")
source_sum="${got[0]}"
src="${got[1]}"

key="$( { echo "$source_sum"; echo "emscripten $web_emscripten_version"; printf '%s\n' "${options[@]}"; cat "$web_toolchain"; } | sha256sum | cut -c1-16)"
prefix="$cache/qt-web-$key"
# One build of a key at a time: a second run (another checkout, or the
# test command building it ahead while its Linux tests run) waits for
# the first and then reuses what it installed.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9 || { say "could not lock $prefix.lock"; exit 1; }
if [[ -f $prefix/.complete ]]; then
  say "reusing Qt for the browser in $prefix"
  echo "$prefix"
  exit 0
fi

work="$cache/qt-web-$key.work"
mkdir -p "$work"
cd "$work"

say "configuring Qt for the browser in $work/build"
cmake -S "$src" -B build -G Ninja "${options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$web_toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >&2

steps="$(ninja -C build -n | grep -c '^\[' || true)"
say "building: $steps steps left; started $(date -u '+%H:%M:%S UTC')"
start=$SECONDS
cmake --build build --parallel "${JOBS:-$(nproc)}" >&2
say "built in $(((SECONDS - start) / 60)) min"

cmake --install build >&2
{ echo "source: $source_sum"; echo "emscripten $web_emscripten_version"; printf '%s\n' "${options[@]}"; } >"$prefix/.complete"
if [[ -z ${VODRIN_KEEP_QT_BUILD:-} ]]; then
  cd "$cache"
  rm -rf "$work"
fi
say "Qt for the browser installed in $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
