#!/usr/bin/env bash
# The Debian package as a school's technician meets it: packed from this
# build, checked by lintian, desktop-file-validate and appstreamcli, installed
# with apt, started through the Exec line of its installed menu entry, ended
# with Exit, and purged again, leaving the installed packages as they were.
source "$(dirname "$0")/lib.sh"

program="$1"
build="$(cd "$(dirname "$program")/.." && pwd)"
as_root=""
if [[ $(id -u) -ne 0 ]]; then
    sudo -n true 2>/dev/null || fail "installing the package needs root or password-less sudo"
    as_root="sudo -n"
fi
if dpkg-query -W -f='${db:Status-Abbrev}' vodrin 2>/dev/null | grep -q '^i'; then
    fail "vodrin is installed on this machine already; this test installs and purges it, so remove it first"
fi

# Pack the build as it is, into a folder of the test's own.
debs="$ARTIFACTS/deb"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$debs" >"$ARTIFACTS/cpack.log" 2>&1 \
    || fail "cpack failed (see $ARTIFACTS/cpack.log)"
deb="$(ls "$debs"/vodrin_*.deb)"
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"

# Debian's own checks.
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$ARTIFACTS/lintian.log" \
    || fail "lintian reports errors"
unpacked="$ARTIFACTS/unpacked"
dpkg-deb -x "$deb" "$unpacked"
desktop="$unpacked/usr/share/applications/org.brenquist.vodrin.desktop"
metainfo="$unpacked/usr/share/metainfo/org.brenquist.vodrin.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

# What it holds: the program, the man page, the icon in every size.
for f in usr/bin/vodrin usr/share/man/man1/vodrin.1.gz \
         usr/share/icons/hicolor/scalable/apps/org.brenquist.vodrin.svg \
         usr/share/doc/vodrin/copyright usr/share/doc/vodrin/changelog.gz; do
    [[ -f "$unpacked/$f" ]] || fail "the package lacks /$f"
done
for size in 16 24 32 48 64 128 256; do
    png="$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/org.brenquist.vodrin.png"
    [[ "$(identify -format '%m %wx%h' "$png" 2>/dev/null)" == "PNG ${size}x${size}" ]] \
        || fail "no ${size}x${size} PNG icon"
done
man --warnings -l "$unpacked/usr/share/man/man1/vodrin.1.gz" >/dev/null 2>"$ARTIFACTS/man.log" || true
[[ ! -s "$ARTIFACTS/man.log" ]] || fail "the man page does not format cleanly: $(cat "$ARTIFACTS/man.log")"

# Install it, and purge it again however the test ends.
dpkg-query -W -f='${Package} ${Version} ${db:Status-Abbrev}\n' | sort >"$ARTIFACTS/packages-before"
purge() {
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=900 vodrin >>"$ARTIFACTS/apt.log" 2>&1 || true
}
trap '_cleanup; purge' EXIT
# apt waits for dpkg's lock by itself, but not for its download folder's: an
# apt running beside the test (a second setup, an update on its own) is
# waited for here, up to 15 minutes.
for ((tries = 0; ; tries++)); do
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=900 "$deb" \
        >"$ARTIFACTS/apt.log" 2>&1 && break
    grep -q 'Could not get lock' "$ARTIFACTS/apt.log" && ((tries < 180)) || fail "apt-get install failed (see $ARTIFACTS/apt.log)"
    sleep 5
done
installed_entry=/usr/share/applications/org.brenquist.vodrin.desktop
[[ -f "$installed_entry" ]] || fail "no menu entry installed"

# Start it as the desktop's menu does: the Exec line, without its field codes.
exec_line="$(sed -n 's/^Exec=//p' "$installed_entry" | head -n1)"
read -r -a command <<<"${exec_line//%[fFuUdDnNickvm]/}"
path="$(command -v "${command[0]}")" || fail "the menu entry's command '${command[0]}' is not on the PATH"
[[ "$path" == /usr/bin/* ]] || fail "the menu entry starts '$path', not the installed program"

start_x
start_program "$path"
main="$(program_window 'Vodrin Simulator')"
[[ -n "$main" ]] || fail "no main window"
read -r x y w h <<<"$(window_geometry "$main")"
[[ "$x $y $w $h" == "0 0 569 323" ]] || fail "main window at $x $y $w $h, expected 0 0 569 323"
# A dock knows the windows for the menu entry's by their class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$installed_entry")"
[[ -n "$wm_class" ]] || fail "the menu entry names no StartupWMClass"
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"" ||
    fail "the main window's class ($(xprop -id "$main" WM_CLASS)) is not the menu entry's StartupWMClass '$wm_class'"
screenshot "$ARTIFACTS/installed.png"
expect_pixel "$ARTIFACTS/installed.png" 250 230 "0 0 255"
click 414 28   # Exit
status="$(wait_exit 10)"
[[ "$status" == "0" ]] || fail "Exit ended the installed program with status '$status'"
PROGRAM_CHILD=""

purge
trap _cleanup EXIT
[[ ! -e /usr/bin/vodrin && ! -e "$installed_entry" ]] || fail "files are left after the purge"
dpkg-query -W -f='${Package} ${Version} ${db:Status-Abbrev}\n' | sort >"$ARTIFACTS/packages-after"
diff "$ARTIFACTS/packages-before" "$ARTIFACTS/packages-after" || fail "the installed packages differ after the purge"
echo "PASS: package built, checked, installed, started from its menu entry, ended and purged"
