#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb), waits for its main window, checks its
# title, its place and its client area, takes a screenshot and checks pixels of the
# field's grid. Then starts it with a field file named on the command line, and with one
# that cannot be read: the first shows its field, the second Open's error box over the
# window with the default field under it.
# Usage: packaging/smoke.sh [program]   (default: the installed ripplewalk)
set -euo pipefail
program=${1:-/usr/bin/ripplewalk}

if [ -z "${SMOKE_INNER:-}" ]; then
    # Run the rest under a private X server.
    SMOKE_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi
# The program runs from a folder of its own, where relative names are read.
program=$(realpath "$(command -v "$program")")
work=$(mktemp -d)
shots=${SMOKE_SHOT:-/tmp/ripplewalk-smoke.png}
pid=""
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

. "$(dirname "$0")/xwindow.sh"

# Starts the program with the given arguments from $work and reads its window's geometry;
# gx, gy: the field view's top-left corner on the screen (the "Field" group box at 4,4, the
# view at 2,15 in it).
start() {
    if [ -n "$pid" ]; then
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
    fi
    (cd "$work" && exec "$program" "$@") >"$work/log" 2>&1 &
    pid=$!
    id=$(wait_for_main_window) || { cat "$work/log" >&2; exit 1; }
    read_window_geometry "$id"
    gx=$((wx + 4 + 2)); gy=$((cy + 4 + 15))
}
shoot() { /usr/bin/import -window root "$work/shot.png"; }
pixel() { /usr/bin/convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:-; }
# The default 10 x 10 field on a 637 x 448 view: black grid lines at these edges, and a free
# cell's face colour between them.
default_grid() {
    for edge in 0 64 127 191 255 318 382 446 510 573; do
        [ "$(pixel $((gx + edge)) $((gy + 30)))" = "0,0,0" ] || fail "no vertical grid line at x=$edge"
    done
    for edge in 0 45 90 134 179 224 269 314 358 403; do
        [ "$(pixel $((gx + 40)) $((gy + edge)))" = "0,0,0" ] || fail "no horizontal grid line at y=$edge"
    done
    inside=$(pixel $((gx + 40)) $((gy + 30)))
    [ "$inside" != "0,0,0" ] || fail "a free cell is black inside"
}

start
echo "window $id: ${ww}x${wh} at $wx,$wy"
# The window holds the menu bar above the 863 x 628 client area.
[ "$ww" -eq 863 ] || fail "client area is $ww wide, not 863"
menu=$((cy - wy))
[ "$menu" -gt 0 ] && [ "$menu" -lt 60 ] || fail "window height $wh leaves no room for the menu bar above 628"
shoot
default_grid
cp "$work/shot.png" "$shots"
echo "smoke test ok: title, client area and grid as expected (inside a cell: $inside)"

# A field 3 wide and 2 high, named relative to the current folder: a wall in the middle of
# the top row, the start at the top left, the end at the bottom right. On the view its
# columns are 212 pixels wide and its rows 224 high; the cells' centres are clear of their
# numbers.
printf '3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n' >"$work/maze.txt"
start maze.txt
shoot
[ "$(pixel $((gx + 318)) $((gy + 112)))" = "0,0,0" ] || fail "the opened field's wall is not shown"
[ "$(pixel $((gx + 106)) $((gy + 112)))" = "0,128,0" ] || fail "the opened field's start is not shown"
[ "$(pixel $((gx + 530)) $((gy + 336)))" = "255,255,0" ] || fail "the opened field's end is not shown"
cp "$work/shot.png" "${shots%.png}-file.png"
echo "smoke test ok: a field file named on the command line is shown"

# A file that is not there: the error box, captioned with the program's title, comes up
# over the main window, which keeps the default field.
start missing.txt
box=""
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Ripplewalk$' 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error box appeared for a missing file"
sleep 0.5
info=$(xwininfo -id "$box")
bx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
by=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
bw=$(sed -n 's/^ *Width: *//p' <<<"$info")
bh=$(sed -n 's/^ *Height: *//p' <<<"$info")
mx=$((bx + bw / 2)); my=$((by + bh / 2))
[ $mx -gt $wx ] && [ $mx -lt $((wx + ww)) ] && [ $my -gt $wy ] && [ $my -lt $((wy + wh)) ] ||
    fail "the error box (${bw}x${bh} at $bx,$by) is not over the main window"
shoot
default_grid
cp "$work/shot.png" "${shots%.png}-refused.png"
echo "smoke test ok: a file that cannot be read shows the error box over the default field"
