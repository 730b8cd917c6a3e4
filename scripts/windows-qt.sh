#!/usr/bin/env bash
# Builds Qt for Windows once, from Debian's own source of the Qt this machine
# builds the program with, and prints the folder it is installed in (the last
# line of its output; everything else goes to stderr).
#
# Static, release, with only what the program needs: Qt Core, Gui, Widgets
# and Print Support (the program prints through Windows' print system), Qt
# Test for the tests of the parts without widgets, and Windows' platform
# plugin. Installed into a cache outside the repository, named by a key made
# of the source's checksum, the options below and the cross toolchain file,
# so a later run with the same inputs reuses it and a change to any of them
# builds afresh. An interrupted build continues where it stopped.
#
# Needs the cross compiler and dpkg-source (scripts/setup.sh --windows installs
# them). The source comes from Debian's archive (scripts/qt-source.sh).
#
#   JOBS=<n>             parallel compile jobs (default: the number of cores)
#   VODRIN_KEEP_QT_BUILD=1  keep the build folder after the install
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/vodrin"

say() { echo "windows-qt: $*" >&2; }

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # The machine's own Qt, of the same version, runs moc, rcc and uic.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Modules the program does not use.
  -DFEATURE_sql=OFF
  -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  # Windows' platform plugin does not compile without OpenGL, so it stays.
  -DFEATURE_opengl=ON
  # Debian's source leaves out the header of the Wintab tablet interface.
  -DFEATURE_tabletevent=OFF
  # The program draws with the Fusion style on Qt's raster engine, reads no
  # picture files and writes PNG only; its PDF pages are lines and text.
  -DFEATURE_style_windowsvista=OFF
  -DFEATURE_direct2d=OFF
  # Qt 6.4 builds its DirectWrite font classes only together with Direct2D,
  # yet its platform plugin calls them whenever DirectWrite is on: without
  # Direct2D, DirectWrite must be off too, or no program links. The program
  # draws its text with FreeType.
  -DFEATURE_directwrite=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_vulkan=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_jpeg=OFF
  # Widgets and text formats it does not use: each left out is compile steps
  # saved on every machine that builds Qt afresh.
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
  # Every third-party library from Qt's own source, built into Qt: nothing
  # of the machine's /usr may reach a Windows program. FreeType draws the
  # text on Windows as on Linux.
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

# Debian's source of the very Qt the program is built with here, so that its
# host tools and the Windows libraries are one version.
mapfile -t got < <(bash "$here/scripts/qt-source.sh")
dsc_sum="${got[0]}"
src="${got[1]}"

key="$( { echo "$dsc_sum"; printf '%s\n' "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-16)"
prefix="$cache/qt-windows-$key"
# One build of a key at a time: a second run (another checkout, or the
# test command building it ahead while its Linux tests run) waits for
# the first and then reuses what it installed.
mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9 || { say "could not lock $prefix.lock"; exit 1; }
if [[ -f $prefix/.complete ]]; then
  say "reusing Qt for Windows in $prefix"
  echo "$prefix"
  exit 0
fi

work="$cache/qt-windows-$key.work"
mkdir -p "$work"
cd "$work"

say "configuring Qt for Windows in $work/build"
cmake -S "$src" -B build -G Ninja "${options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >&2

steps="$(ninja -C build -n | grep -c '^\[' || true)"
say "building: $steps steps left; started $(date -u '+%H:%M:%S UTC')"
start=$SECONDS
cmake --build build --parallel "${JOBS:-$(nproc)}" >&2
say "built in $(((SECONDS - start) / 60)) min"

cmake --install build >&2
{ echo "source: $dsc_sum"; printf '%s\n' "${options[@]}"; } >"$prefix/.complete"
if [[ -z ${VODRIN_KEEP_QT_BUILD:-} ]]; then
  cd "$cache"
  rm -rf "$work"
fi
say "Qt for Windows installed in $prefix ($(du -sh "$prefix" | cut -f1))"
echo "$prefix"
