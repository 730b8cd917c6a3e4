#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested,
# then configures and builds it with CMake and Ninja into build/.
# Safe to run again: it installs only what is missing and rebuilds incrementally.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libcups2-dev
  # the program asks the window manager for its frames; benchmarks watch the X server map windows
  libxcb1-dev
  # run: X11 platform plugin, SVG icons, the fonts the windows are drawn in
  qt6-qpa-plugins libqt6svg6 fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  # tests: a real X server and tools to click, look at it and read its clipboard
  xvfb xauth x11-utils xdotool imagemagick dbus-daemon xclip
  # tests: the program under the window managers of the desktops schools run
  # (marco reads the MATE settings' schemas), and on a Wayland compositor with
  # Qt's Wayland platform plugin
  openbox xfwm4 mutter marco mate-settings-daemon-common weston qt6-wayland
  # tests: a private print server that prints into PDF files
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # tests: the fuzzer for number conversion
  clang libclang-rt-dev
  # the Debian package (scripts/package.sh) and its checks
  dpkg-dev lintian desktop-file-utils appstream man-db
  # tests: what a screen reader reads, through AT-SPI
  at-spi2-core python3-pyatspi
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null | grep -q '^ii' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  ${VODRIN_WERROR:+-DVODRIN_WERROR="$VODRIN_WERROR"} >/dev/null
cmake --build "$build"
