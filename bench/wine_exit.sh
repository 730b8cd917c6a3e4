#!/usr/bin/env bash
# How long the Windows program under Wine takes from a click on Exit until
# its main window is gone from the screen, against the Linux program's time
# measured in the same run and the same way (baseline), with no window
# manager and under openbox. Prints the medians of RUNS runs and the ratios.
#   bash bench/wine_exit.sh build-windows/vodrin.exe build/app/vodrin [RUNS]
# Needs what the Wine tests need (tests/windows/winelib.sh) and openbox.
set -euo pipefail
exe="$(realpath "$1")"
linux="$(realpath "$2")"
runs="${3:-3}"
source "$(dirname "$0")/../tests/windows/winelib.sh"

now() { date +%s.%N; }

# Clicks Exit in the main window and prints the seconds until it is gone.
exit_time() {
    local main x y w h border caption start
    main="$(program_window 'Vodrin Simulator')"
    read -r x y w h <<<"$(window_geometry "$main")"
    border=$(((w - 569) / 2))
    caption=$((h - 323 - 2 * border))
    start="$(now)"
    click $((x + border + 414)) $((y + border + caption + 28))
    while [[ -n "$(program_window 'Vodrin Simulator')" ]]; do sleep 0.005; done
    echo "$(now) - $start" | bc
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

start_x
start_wine_prefix
for wm in none openbox; do
    [[ $wm == openbox ]] && start_wm openbox
    windows=() linuxes=()
    for ((i = 0; i < runs; ++i)); do
        start_windows_program "$exe"
        windows+=("$(exit_time)")
        wineserver -w
        start_program "$linux"
        sleep 1
        linuxes+=("$(exit_time)")
        while kill -0 "$PROGRAM_PID" 2>/dev/null; do sleep 0.05; done
    done
    w="$(printf '%s\n' "${windows[@]}" | median)"
    l="$(printf '%s\n' "${linuxes[@]}" | median)"
    printf 'Exit to window gone, %s: Windows program under Wine %.3f s, Linux program %.3f s, ratio %.1f\n' \
        "$( [[ $wm == none ]] && echo 'no window manager' || echo openbox)" "$w" "$l" "$(echo "$w / $l" | bc -l)"
done
