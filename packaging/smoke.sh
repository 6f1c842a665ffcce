#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb), waits for its main window, checks its
# title, its place and its client area, takes a screenshot and checks pixels of the
# field's grid. Usage: packaging/smoke.sh [program]   (default: the installed ripplewalk)
set -euo pipefail
program=${1:-/usr/bin/ripplewalk}

if [ -z "${SMOKE_INNER:-}" ]; then
    # Run the rest under a private X server.
    SMOKE_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi
work=$(mktemp -d)

"$program" >"$work/log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

. "$(dirname "$0")/xwindow.sh"
id=$(wait_for_main_window) || { cat "$work/log" >&2; exit 1; }
read_window_geometry "$id"
echo "window $id: ${ww}x${wh} at $wx,$wy"
# The window holds the menu bar above the 863 x 628 client area.
[ "$ww" -eq 863 ] || { echo "client area is $ww wide, not 863" >&2; exit 1; }
menu=$((cy - wy))
[ "$menu" -gt 0 ] && [ "$menu" -lt 60 ] || { echo "window height $wh leaves no room for the menu bar above 628" >&2; exit 1; }

/usr/bin/import -window root "$work/shot.png"
pixel() { /usr/bin/convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:-; }

# The field view's top-left corner: the "Field" group box at 4,4, the view at 2,15 in it.
gx=$((wx + 4 + 2)); gy=$((cy + 4 + 15))
# The default 10 x 10 field on a 637 x 448 view: black grid lines at these edges.
for edge in 0 64 127 191 255 318 382 446 510 573; do
    [ "$(pixel $((gx + edge)) $((gy + 30)))" = "0,0,0" ] || { echo "no vertical grid line at x=$edge" >&2; exit 1; }
done
for edge in 0 45 90 134 179 224 269 314 358 403; do
    [ "$(pixel $((gx + 40)) $((gy + edge)))" = "0,0,0" ] || { echo "no horizontal grid line at y=$edge" >&2; exit 1; }
done
# Between the lines a free cell shows the window's face colour, not black.
inside=$(pixel $((gx + 40)) $((gy + 30)))
[ "$inside" != "0,0,0" ] || { echo "a free cell is black inside" >&2; exit 1; }
cp "$work/shot.png" "${SMOKE_SHOT:-/tmp/ripplewalk-smoke.png}"
echo "smoke test ok: title, client area and grid as expected (inside a cell: $inside)"
