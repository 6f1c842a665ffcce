#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the program on Xvfb, draws a small maze with the mouse,
# runs the wave to its end and highlights the path, then captures the main window.
# Usage: docs/make-screenshot.sh [program]   (default: build/bin/ripplewalk)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bin/ripplewalk}
out=docs/screenshot.png

if [ -z "${SHOT_INNER:-}" ]; then
    SHOT_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

. packaging/xwindow.sh
id=$(wait_for_main_window)
read_window_geometry "$id"

# Clicks at a point of the client area.
click() { xdotool mousemove $((wx + $1)) $((cy + $2)) click 1; sleep 0.05; }
# The buttons of the "Controls" group box (at 648, 4), by their centres.
button() {
    case $1 in
        toggle) click 696 304 ;;
        walls) click 696 336 ;;
        start) click 696 420 ;;
        end) click 696 448 ;;
        process) click 693 48 ;;
        hilight) click 693 116 ;;
    esac
}
# The centre of cell (x, y) of the default 10 x 10 field on its 637 x 448 view.
cols=(0 64 127 191 255 318 382 446 510 573 637)
rows=(0 45 90 134 179 224 269 314 358 403 448)
cell() { click $((6 + (cols[$1] + cols[$1 + 1]) / 2)) $((19 + (rows[$2] + rows[$2 + 1]) / 2)); }

button walls
for c in "3 0" "3 1" "3 2" "3 3" "3 4" "3 5" "3 6" "6 3" "6 4" "6 5" "6 6" "6 7" "6 8" "6 9" \
         "1 7" "2 7" "4 2" "5 2" "8 1" "8 2" "8 3"; do
    cell $c
done
button start
cell 1 1
button end
cell 9 8
button toggle
button process
# About a hundred steps at the default 100 ms, then the last tick completes the wave.
sleep 12
button hilight
sleep 0.5
/usr/bin/import -window "$id" "$out"
echo "wrote $out"
