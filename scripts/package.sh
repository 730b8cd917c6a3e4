#!/usr/bin/env bash
# Builds the Debian package of the program: sets up and builds as
# scripts/setup.sh does, then packs that build with CPack into
# build/vodrin_<version>_<architecture>.deb and prints its path.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" --package
cd "$build"
cpack -G DEB >/dev/null
ls -1t "$build"/vodrin_*.deb | head -n1
