# The real program prints each of the four charts on a real print server, as
# a pupil does it: readings typed into the grid, a click on Print. Each page
# is rendered and looked at where the axes, a bar and the lines must be
# (printcharts.sh).

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
source "$here/cups.sh"
source "$here/printcharts.sh"

program="$1"
start_cups
start_x
start_program "$program"

# The chart window stands behind the main window; the Chart button brings it.
open_chart

# The printer set-up dialog stands at (23, 315), with no window manager to
# frame it.
setup_at() { click $((23 + $1)) $((315 + $2)); }

print_every_chart

kill -0 "$PROGRAM_PID" || fail "the program ended"
echo "PASS: every chart printed and looked as laid out"
