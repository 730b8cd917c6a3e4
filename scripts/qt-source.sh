#!/usr/bin/env bash
# Fetches Debian's own source of the Qt (qtbase) this machine builds the
# program with, once, into the cache outside the repository, and prints the
# folder of the unpacked source (the last line of its output; everything else
# goes to stderr). The Qt for Windows (scripts/windows-qt.sh) and the Qt for
# the browser (scripts/web-qt.sh) are both built from it, so their libraries
# and the machine's host tools are one version.
#
# The source is read through an apt state of its own in the cache: the
# machine's apt sources, lists and settings are left as they were, and no
# root is needed. Needs dpkg-source (dpkg-dev). The folder is named by the
# source's checksum as Debian's archive states it; its second-to-last line
# of output is that checksum, which the Qt builds make part of their keys.
set -euo pipefail

cache="${XDG_CACHE_HOME:-$HOME/.cache}/vodrin"
say() { echo "qt-source: $*" >&2; }

version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)"
[[ -n $version ]] || { say "Qt's development files (qt6-base-dev) are not installed: run scripts/setup.sh first"; exit 1; }

apt_state="$cache/apt"
# The Qt builds for Windows and for the browser may ask at once.
mkdir -p "$cache"
exec 9>"$cache/qt-source.lock"
flock 9 || { say "could not lock $cache/qt-source.lock"; exit 1; }
. /etc/os-release
mkdir -p "$apt_state/lists/partial" "$apt_state/archives/partial"
cat >"$apt_state/debian.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $VERSION_CODENAME-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_private() {
  apt-get -q -o Dir::Etc::SourceList="$apt_state/debian.sources" -o Dir::Etc::SourceParts=/dev/null \
    -o Dir::State::Lists="$apt_state/lists" -o Dir::Cache="$apt_state" \
    -o Dir::Cache::archives="$apt_state/archives" \
    -o APT::Sandbox::User="$(id -un)" -o Debug::NoLocking=1 "$@"
}
source_uris() { apt_private source --print-uris "qt6-base=$version" 2>/dev/null; }

if ! source_uris | grep -q "\.dsc'"; then
  say "reading Debian's source archive for $VERSION_CODENAME"
  apt_private update >&2
fi

# The source's checksum as the archive states it, e.g.
# 'http://.../qt6-base_6.4.2+dfsg-10.dsc' qt6-base_6.4.2+dfsg-10.dsc 4561 SHA256:ab12...
dsc_line="$(source_uris | grep "\.dsc'" | head -n1)"
[[ -n $dsc_line ]] || { say "Debian's archive has no source of qt6-base $version"; exit 1; }
dsc_name="$(awk '{print $2}' <<<"$dsc_line")"
dsc_sum="$(awk '{print $4}' <<<"$dsc_line")"

folder="$cache/qt-source-$(cut -d: -f2 <<<"$dsc_sum" | cut -c1-16)"
if [[ ! -f $folder/.unpacked ]]; then
  say "fetching $dsc_name"
  rm -rf "$folder"
  mkdir -p "$folder"
  (cd "$folder" && apt_private source "qt6-base=$version" >&2)
  # The download must be the source the archive names.
  got="SHA256:$(sha256sum "$folder/$dsc_name" | cut -d' ' -f1)"
  if [[ $got != "$dsc_sum" ]]; then
    say "the downloaded $dsc_name does not match the archive's checksum ($got, expected $dsc_sum)"
    rm -rf "$folder"
    exit 1
  fi
  touch "$folder/.unpacked"
fi
# Where Debian serves the source, for the notes that ship with the programs
# built from it (what Qt's licence asks of them).
[[ -f $folder/source-uris.txt ]] || source_uris | grep "^'" >"$folder/source-uris.txt"
echo "$dsc_sum"
dirname "$(ls -d "$folder"/qt6-base-*/CMakeLists.txt | head -n1)"
