#!/usr/bin/env bash
# The installer as a school's technician uses it, under Wine in an X server of
# its own, in a Wine prefix made afresh (a Windows that has never seen the
# program):
#   - the portable zip unpacks and its program starts and ends at Exit;
#   - "setup.exe /S" installs without a question: the program and its texts
#     in Program Files, the shortcut in the Start menu of all users, the entry
#     in Add or Remove Programs;
#   - the installed program starts, its main window appears and Exit ends it
#     with status 0;
#   - "setup.exe /S" over a running copy of an older program closes it (it
#     ends with status 0, as at Exit) and replaces it; so does setup.exe by
#     hand, once its question is answered with OK;
#   - while a copy that it cannot reach runs (another user's, played by
#     othercopy.exe), "setup.exe /S" and the waiting uninstaller end with
#     exit code 3 and change nothing;
#   - "uninstall.exe /S" with the program running closes it and removes
#     everything: the files of drive C: and the machine's registry
#     (HKLM\Software) are as they were before the installation;
#   - nothing reaches the tester's own desktop menus (~/.local/share).
#
#   test_installer.sh SETUP.exe PORTABLE.zip WORK_FOLDER OTHERCOPY.exe
set -euo pipefail
setup="$(realpath "$1")"
zip="$(realpath "$2")"
work="$3"
othercopy="$(realpath "$4")"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[[ -f $setup ]] || fail "no installer $setup: build it with scripts/windows.sh package"
[[ -f $zip ]] || fail "no portable zip $zip: build it with scripts/windows.sh package"

mkdir -p "$work"
work="$(realpath "$work")"
export VODRIN_WINEPREFIX="$work/prefix"
export WINEPREFIX="$VODRIN_WINEPREFIX"
export WINEDEBUG=-all
wine() { bash "$here/wine.sh" "$@"; }
# Debian's wine64 keeps the server beside Wine, off the PATH.
server="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
[[ -x $server ]] || fail "wineserver not found (Debian package wine64)"
# What an earlier run left: its Wine server is ended before its prefix goes.
if [[ -d $WINEPREFIX ]]; then
    "$server" -k 2>/dev/null || true
    timeout 30 "$server" -w 2>/dev/null || true
fi
find "$work" -mindepth 1 -delete
# What this test writes outside its folder is newer than this.
touch "$work/started"
# Windows' name of a file of this machine: Wine shows the whole file system
# as drive Z:.
winpath() { local p="Z:$1"; echo "${p//\//\\}"; }

xvfb=""
cleanup() {
    "$server" -k 2>/dev/null || true
    timeout 30 "$server" -w 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

# An X server of the test's own: -displayfd picks a free display.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -dpi 96 -nolisten tcp -ac 3>"$work/displayfd" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
for ((tries = 0; ; ++tries)); do
    grep -qE '^[0-9]+$' "$work/displayfd" 2>/dev/null && break
    ((tries < 200)) || fail "Xvfb did not start (see $work/xvfb.log)"
    sleep 0.05
done
export DISPLAY=":$(tr -d '\n' <"$work/displayfd")"

# Waits (at most a minute) until no Wine process of the prefix runs.
settle() {
    timeout 60 "$server" -w || fail "Wine's processes did not end: $*"
}

echo "Making a fresh Wine prefix"
# Wine, making a prefix, now and then fails to load its own libraries
# ("could not load kernel32.dll"); a second try in a new prefix succeeds.
for attempt in 1 2; do
    if wine wineboot --init >"$work/wineboot.log" 2>&1; then
        settle "after making the prefix"
        break
    fi
    ((attempt < 2)) || fail "wineboot failed twice (see $work/wineboot.log)"
    echo "making the prefix failed, once more: $(tail -n1 "$work/wineboot.log")"
    "$server" -k 2>/dev/null || true
    timeout 30 "$server" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
done

# What Windows holds before the installation and after the uninstallation:
# every file and folder of drive C: and the machine's registry.
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -print | LC_ALL=C sort) >"$work/$1.files"
    wine reg export 'HKLM\Software' "$(winpath "$work/$1.reg")" /y >/dev/null 2>&1 ||
        fail "reg export of HKLM\\Software failed"
    # Exported as UTF-16 text; compared as lines of UTF-8.
    iconv -f UTF-16 -t UTF-8 "$work/$1.reg" | tr -d '\r' >"$work/$1.reg.txt"
    settle "after the registry's export"
}

# Starts a vodrin.exe, waits for its main window, clicks Exit and expects
# the program to end with status 0.
run_and_exit() {
    local exe="$1" pid wid status
    wine "$exe" >"$work/vodrin.log" 2>&1 &
    pid=$!
    wid=""
    for ((tries = 0; tries < 600; ++tries)); do
        wid="$(xdotool search --name 'Vodrin Simulator' 2>/dev/null | head -n1 || true)"
        [[ -n $wid ]] && break
        kill -0 "$pid" 2>/dev/null || fail "$exe ended before its main window appeared (see $work/vodrin.log)"
        sleep 0.1
    done
    [[ -n $wid ]] || fail "the main window of $exe did not appear"
    sleep 1
    # Exit is at 365,8 (99 x 41) inside the 569 x 323 of the main window.
    # Where Wine draws the window's frame itself, the X window holds the
    # frame around that; here, with no window manager, it is the inside.
    local width height border top
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    width=$WIDTH height=$HEIGHT
    border=$(((width - 569) / 2))
    top=$((height - 323 - border))
    ((border >= 0 && top >= 0)) || fail "the main window is $width x $height, smaller than 569 x 323"
    xdotool mousemove --window "$wid" $((border + 414)) $((top + 28)) click 1
    for ((tries = 0; tries < 300; ++tries)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "$exe did not end when Exit was clicked"
    status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "$exe ended with status $status"
    echo "ok: $exe started, showed its main window and ended at Exit"
}

echo "The portable zip"
mkdir -p "$work/portable"
python3 -m zipfile -e "$zip" "$work/portable"
run_and_exit "$(winpath "$work/portable/Vodrin/vodrin.exe")"

# The portable program ran first, so whatever Wine itself records the first
# time a program draws (its display's settings under HKLM\Software) is in
# the snapshot too: what the installation leaves is the installer's alone.
snapshot before

echo "Installing: $(basename "$setup") /S"
wine "$(winpath "$setup")" /S || fail "the installer ended with status $?"
settle "after the installation"

program_files="$WINEPREFIX/drive_c/Program Files/Vodrin"
for file in vodrin.exe licence.txt readme.txt uninstall.exe; do
    [[ -f "$program_files/$file" ]] || fail "not installed: C:\\Program Files\\Vodrin\\$file"
done
cmp -s "$program_files/vodrin.exe" <(python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read("Vodrin/vodrin.exe"))' "$zip") ||
    fail "the installed vodrin.exe differs from the portable one"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vodrin.lnk"
[[ -f $shortcut ]] || fail "no shortcut Vodrin.lnk in the Start menu of all users"
grep -aq 'vodrin.exe' "$shortcut" || fail "the Start menu's shortcut does not lead to vodrin.exe"
echo "ok: the program, its texts, the uninstaller and the Start menu's shortcut are installed"

# The licences of what the program carries, in the zip and installed: the
# same files in both, each the text of its licence.
licences_in() { # FOLDER WHAT
    local file phrase
    while IFS='|' read -r file phrase; do
        [[ -s "$1/licences/$file" ]] || fail "$2 has no licences\\$file"
        grep -q "$phrase" "$1/licences/$file" || fail "$2: licences\\$file does not hold '$phrase'"
    done <<'LICENCES'
README.txt|qt6-base
Qt.txt|The Qt Company
LGPL-3.txt|GNU LESSER GENERAL PUBLIC LICENSE
GPL-3.txt|Version 3, 29 June 2007
GPL-2.txt|Version 2, June 1991
FreeType.txt|The FreeType Project LICENSE
HarfBuzz.txt|HarfBuzz
PCRE2.txt|PCRE2
zlib.txt|Jean-loup Gailly
libpng.txt|libpng
Liberation.txt|LIBERATION
DejaVu.txt|Bitstream Vera
LICENCES
}
licences_in "$work/portable/Vodrin" "the portable zip"
licences_in "$program_files" "C:\\Program Files\\Vodrin"
diff -r "$work/portable/Vodrin/licences" "$program_files/licences" >/dev/null ||
    fail "the installed licences differ from the portable zip's"
grep -q 'relink' "$program_files/licence.txt" || fail "the program's licence does not allow relinking with a changed Qt"
echo "ok: the licences of Qt, its libraries and the fonts are installed and in the zip"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vodrin'
wine reg query "$key" /reg:64 | tr -d '\r' >"$work/uninstall-key.txt" 2>&1 ||
    fail "no entry in Add or Remove Programs ($key)"
expect_value() {
    local name="$1" type="$2" value="$3"
    grep -qE "^ +$name +$type +$value\$" "$work/uninstall-key.txt" ||
        fail "Add or Remove Programs: $name is not $value: $(grep -E "^ +$name " "$work/uninstall-key.txt" || echo missing)"
}
expect_value DisplayName REG_SZ 'Vodrin'
expect_value DisplayVersion REG_SZ '1\.0'
expect_value Publisher REG_SZ 'Brenquist School Science Department'
expect_value DisplayIcon REG_SZ '"C:\\Program Files\\Vodrin\\vodrin\.exe",0'
expect_value UninstallString REG_SZ '"C:\\Program Files\\Vodrin\\uninstall\.exe"'
expect_value QuietUninstallString REG_SZ '"C:\\Program Files\\Vodrin\\uninstall\.exe" /S'
expect_value NoModify REG_DWORD '0x1'
expect_value NoRepair REG_DWORD '0x1'
# The program's size in KiB: some thousands.
expect_value EstimatedSize REG_DWORD '0x[0-9a-f]{4,5}'
echo "ok: Add or Remove Programs lists Vodrin 1.0 with its publisher, icon and silent uninstaller"

run_and_exit 'C:\Program Files\Vodrin\vodrin.exe'
settle "after the program ended"

# The installed program left running, as a pupil leaves it; copy_pid.
start_copy() {
    wine 'C:\Program Files\Vodrin\vodrin.exe' >"$work/copy.log" 2>&1 &
    copy_pid=$!
    for ((tries = 0; tries < 600; ++tries)); do
        [[ -n "$(xdotool search --name 'Vodrin Simulator' 2>/dev/null)" ]] && break
        kill -0 "$copy_pid" 2>/dev/null || fail "the program ended before its main window appeared (see $work/copy.log)"
        sleep 0.1
    done
    sleep 1
}
# The running copy ended (within 30 s), with status 0 as at Exit.
copy_ended() {
    local status=0
    for ((tries = 0; tries < 300; ++tries)); do
        kill -0 "$copy_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$copy_pid" 2>/dev/null && fail "$1: the running program did not end"
    wait "$copy_pid" || status=$?
    ((status == 0)) || fail "$1: the running program ended with status $status"
}
shipped="$work/shipped-vodrin.exe"
python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read("Vodrin/vodrin.exe"))' "$zip" >"$shipped"

echo "Installing over a running copy: $(basename "$setup") /S"
# An older program stands in the folder (a byte longer, which Windows
# ignores), and runs.
printf '\0' >>"$program_files/vodrin.exe"
start_copy
wine "$(winpath "$setup")" /S || fail "the installer over a running copy ended with status $?"
copy_ended "installing over it"
cmp -s "$program_files/vodrin.exe" "$shipped" || fail "installing over a running copy left the old vodrin.exe"
settle "after installing over a running copy"
echo "ok: installing over a running copy closed it and replaced vodrin.exe"

echo "Installing by hand over a running copy: the question, answered with OK"
# Windows of the installer on screen (its own, and its message boxes, which
# bear its name).
setup_windows() { xdotool search --onlyvisible --name '^Vodrin Setup' 2>/dev/null | wc -l; }
wait_setup_windows() {
    for ((tries = 0; tries < 300; ++tries)); do
        (($(setup_windows) == $1)) && { sleep 2; return; }
        sleep 0.1
    done
    xdotool search --onlyvisible --name '' getwindowname %@ >"$work/windows.txt" 2>&1 || true
    import -window root "$work/failure.png" 2>/dev/null || true
    fail "$2 (see $work/windows.txt, $work/failure.png)"
}
# With no window manager the X server gives the keys to the window under the
# pointer: the middle of the installer's window, where its message boxes
# stand too.
press_in_setup() {
    local id x y w h
    id="$(xdotool search --onlyvisible --name '^Vodrin Setup' 2>/dev/null | head -n1)"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) sleep 0.3 key "$1"
}
printf '\0' >>"$program_files/vodrin.exe"
start_copy
wine "$(winpath "$setup")" >"$work/setup.log" 2>&1 &
setup_pid=$!
wait_setup_windows 1 "the installer's window did not appear"
press_in_setup Return # Install, on the folder's page
wait_setup_windows 2 "the installer did not ask to close the running program"
press_in_setup Return # OK
copy_ended "installing by hand over it"
wait_setup_windows 1 "the question did not close"
for ((tries = 0; tries < 300; ++tries)); do
    cmp -s "$program_files/vodrin.exe" "$shipped" && break
    sleep 0.1
done
cmp -s "$program_files/vodrin.exe" "$shipped" || fail "installing by hand over a running copy left the old vodrin.exe"
sleep 1
press_in_setup Return # Close, on the last page
status=0
wait "$setup_pid" || status=$?
((status == 0)) || fail "the installer by hand ended with status $status"
settle "after installing by hand over a running copy"
echo "ok: installing by hand over a running copy asked, closed it and replaced vodrin.exe"

echo "Installing and uninstalling while another user's copy runs"
# What the installation is, to the byte: the files of drive C:, those of the
# program's folder, and the machine's registry.
state() {
    (cd "$WINEPREFIX/drive_c" && find . -print | LC_ALL=C sort) >"$work/$1.state"
    (cd "$program_files" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) >>"$work/$1.state"
    wine reg export 'HKLM\Software' "$(winpath "$work/$1.reg")" /y >/dev/null 2>&1 ||
        fail "reg export of HKLM\\Software failed"
    iconv -f UTF-16 -t UTF-8 "$work/$1.reg" | tr -d '\r' >>"$work/$1.state"
}
printf '\0' >>"$program_files/vodrin.exe"
wine "$(winpath "$othercopy")" "$(winpath "$work/othercopy.stop")" >"$work/othercopy.log" 2>&1 &
other_pid=$!
for ((tries = 0; tries < 300; ++tries)); do
    grep -q held "$work/othercopy.log" 2>/dev/null && break
    kill -0 "$other_pid" 2>/dev/null || fail "othercopy.exe ended (see $work/othercopy.log)"
    sleep 0.1
done
state held-before
status=0
wine "$(winpath "$setup")" /S || status=$?
((status == 3)) || fail "the installer, with another user's copy running, ended with status $status, not 3"
# Run in place (_?=, a folder without blanks: Wine would quote it), the
# uninstaller waits and tells its exit code.
status=0
wine 'C:\Program Files\Vodrin\uninstall.exe' /S '_?=C:\PROGRA~1\Vodrin' || status=$?
((status == 3)) || fail "the uninstaller, with another user's copy running, ended with status $status, not 3"
state held-after
if ! diff -u "$work/held-before.state" "$work/held-after.state" >"$work/held.diff"; then
    cat "$work/held.diff" >&2
    fail "with another user's copy running, the installer or the uninstaller changed the installation"
fi
touch "$work/othercopy.stop"
wait "$other_pid" || fail "othercopy.exe ended with status $?"
settle "after another user's copy ended"
echo "ok: with another user's copy running, setup.exe /S and uninstall.exe /S ended with 3 and changed nothing"

echo "Uninstalling with the program running: uninstall.exe /S"
start_copy
# The uninstaller copies itself to the temporary folder, starts the copy and
# returns at once; the copy closes the program and removes it: wait for it.
wine 'C:\Program Files\Vodrin\uninstall.exe' /S || fail "the uninstaller ended with status $?"
copy_ended "uninstalling"
settle "after the uninstallation"
# That copy and its folder are removed when Windows next starts: start it.
wine wineboot --restart >/dev/null 2>&1 || fail "Windows did not restart"
settle "after the restart"

snapshot after
if ! diff -u "$work/before.files" "$work/after.files" >"$work/files.diff"; then
    cat "$work/files.diff" >&2
    fail "drive C: is not as it was before the installation"
fi
if ! diff -u "$work/before.reg.txt" "$work/after.reg.txt" >"$work/registry.diff"; then
    cat "$work/registry.diff" >&2
    fail "HKLM\\Software is not as it was before the installation"
fi
echo "ok: uninstalled, drive C: and HKLM\\Software are as they were"

# Nothing of the prefix reached the tester's own desktop menus and icons.
left="$(find "${XDG_DATA_HOME:-$HOME/.local/share}" "${XDG_CONFIG_HOME:-$HOME/.config}/menus" -newer "$work/started" \
    \( -iname '*vodrin*' -o -name 'wine-*' \) 2>/dev/null || true)"
[[ -z $left ]] || fail "Wine wrote into the tester's desktop menus: $left"

echo "PASS"
