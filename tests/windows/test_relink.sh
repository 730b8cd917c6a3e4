#!/usr/bin/env bash
# The relink kit does what Qt's licence asks of it: unpacked anywhere, its
# relink.sh links the program anew from the kit's objects and a Qt for
# Windows (here the one the build linked with), and the program so linked
# starts under Wine, shows its main window and ends at Exit with status 0.
# The kit carries the licences, the program's licence and Qt's build options.
#   test_relink.sh KIT.zip QT_FOLDER
source "$(dirname "$0")/winelib.sh"
kit="$(realpath "$1")"
qt="$2"
[[ -f $kit ]] || fail "no relink kit $kit: build it with scripts/windows.sh package"

mkdir -p "$ARTIFACTS/kit"
python3 -m zipfile -e "$kit" "$ARTIFACTS/kit"
top="$ARTIFACTS/kit/$(basename "$kit" .zip)"
for file in relink.sh README.txt licence.txt windows-qt.sh licences/README.txt licences/Qt.txt licences/LGPL-3.txt \
    licences/GPL-3.txt; do
    [[ -s "$top/$file" ]] || fail "the relink kit has no $file"
done
grep -q 'Version 3' "$top/licences/LGPL-3.txt" || fail "the kit's LGPL-3.txt is not the LGPL version 3"
ls "$top"/objects/*/*.a >/dev/null 2>&1 || ls "$top"/objects/*/*/*.a >/dev/null 2>&1 ||
    fail "the relink kit holds none of the program's libraries"
# Nothing of this machine's build or of the Qt it used is named by the
# command, so it links the same anywhere.
if grep -E "$(dirname "$(dirname "$(realpath "$0")")")|$(realpath "$qt")" "$top/relink.sh"; then
    fail "relink.sh names files of this machine"
fi

QT="$(realpath "$qt")" sh "$top/relink.sh" >"$ARTIFACTS/relink.log" 2>&1 ||
    fail "relink.sh failed (see $ARTIFACTS/relink.log)"
[[ -s "$top/vodrin.exe" ]] || fail "relink.sh made no vodrin.exe"

start_x
start_wine_prefix
start_windows_program "$top/vodrin.exe"
main="$(program_window 'Vodrin Simulator')"
read -r x y w h <<<"$(window_geometry "$main")"
border=$(((w - 569) / 2))
caption=$((h - 323 - 2 * border))
# Exit (365, 8, 99 x 41 in the client area).
click $((x + border + 414)) $((y + border + caption + 28))
status="$(wait_exit 20)"
[[ "$status" == "0" ]] || fail "the relinked program ended with status '$status'"
echo "PASS: the relink kit linked a vodrin.exe that starts under Wine and ends at Exit"
