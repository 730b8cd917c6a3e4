#!/usr/bin/env bash
# The program in the desktop's language: started under LANG=cy_GB.UTF-8 and
# LANG=pl_PL.UTF-8, it is read through AT-SPI as a screen reader reads it:
# the main window's texts, the help dialog and the message of a wrong
# reading, in Welsh and in Polish. The two locales are generated here, into
# a folder of the test's own (LOCPATH), so the test needs no root.
source "$(dirname "$0")/lib.sh"

locales="$ARTIFACTS/locales"
mkdir -p "$locales"
for locale in cy_GB pl_PL; do
    localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8" \
        || fail "the locale $locale.UTF-8 cannot be generated (Debian's locales package)"
done

start_x
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
for language in cy pl; do
    dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/language.py" "$1" "$ARTIFACTS" "$language" "$locales" \
        || fail "the program does not speak $language (screenshots in $ARTIFACTS)"
done
echo "PASS: the main window, a dialog and an error message in Welsh and in Polish"
