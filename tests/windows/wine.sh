#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: the emulator through which
# ctest starts the Windows build's tests (scripts/windows.sh), and a plain way
# to start the Windows program by hand.
#
# Wine keeps its own C: drive and registry in a prefix, made at the first run:
# one of the program's own, never the user's ~/.wine, so no setting of it
# reaches the user's Windows programs and none of theirs reaches the tests.
set -euo pipefail
export WINEPREFIX="${VODRIN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vodrin/wineprefix}"
# Wine's own diagnostics would mix with the program's output.
export WINEDEBUG="${WINEDEBUG:--all}"
# Making the prefix would otherwise offer to download Mono and Gecko, which no
# Qt program needs, and wait for an answer; and Wine's menu builder would copy
# the prefix's Start-menu entries and icons into the user's own desktop menus
# (~/.local/share), where nothing of this prefix belongs.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
mkdir -p "$(dirname "$WINEPREFIX")"

wine="$(command -v wine || command -v wine64 || true)"
[[ -n $wine ]] || { [[ -x /usr/lib/wine/wine64 ]] && wine=/usr/lib/wine/wine64; }
[[ -n $wine ]] || { echo "wine.sh: Wine is not installed (Debian package wine64)" >&2; exit 127; }
exec "$wine" "$@"
