#!/usr/bin/env bash
# Runs the program as a native Wayland client of a real compositor: weston with its X11 back
# end inside Xvfb, so that xdotool's pointer and keys reach the windows as a user's do. Weston
# tells where each window is through its debug protocol (the scene graph), and the program's
# side of the protocol is logged. The test clicks the maximise button of Qt's title bar on the
# main window, maximises it from weston's key, maximises and restores the About window and the
# Practice window, and clicks maximise on an error box. Each time the compositor must have given the window the
# whole output, and after a repaint the program must still run, with the field as before.
# Usage: tests/wayland/maximise.sh [program]   (default: build/bin/ripplewalk)
# Where weston is missing or cannot start the test is skipped, except under CI, where it fails.
# Where the pointer cannot be brought to the program's windows it fails.
set -euo pipefail
program=${1:-build/bin/ripplewalk}

skip() {
    if [ -n "${CI:-}" ]; then
        echo "Wayland test FAILED: $*" >&2
        exit 1
    fi
    echo "Wayland test SKIPPED: $*"
    exit 0
}

if [ -z "${WAYLAND_TEST_INNER:-}" ]; then
    command -v weston >/dev/null 2>&1 || skip "weston is not installed"
    command -v weston-debug >/dev/null 2>&1 || skip "weston-debug is not installed"
    # Larger than weston's output, so that the pointer can leave it (see point_at).
    WAYLAND_TEST_INNER=1 exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$program"
fi

program=$(realpath "$program")
work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
socket=ripplewalk-test
width=1280
height=1024
weston_pid=""
pid=""
cleanup() {
    for p in $pid $weston_pid; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "Wayland test FAILED: $*" >&2
    echo "--- the program's messages" >&2
    grep -v '^\[' "$work/program.log" 2>/dev/null | tail -n 20 >&2 || true
    echo "--- weston's log" >&2
    tail -n 20 "$work/weston.log" >&2 || true
    exit 1
}

# Runs "$@" every tenth of a second until it succeeds, for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

# A plain background without a panel, so that a maximised window takes the whole output, and
# no animations, so that a window is drawn in full as soon as it is shown.
cat >"$work/weston.ini" <<'EOF'
[shell]
background-color=0xff204060
background-image=
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=$width \
    --height=$height --socket=$socket --config="$work/weston.ini" --idle-time=0 --debug \
    --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!

scene() {
    XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 5 weston-debug scene-graph 2>/dev/null
}
# Prints "left top right bottom" of the top-level window titled $1, its title bar included,
# or nothing when there is none.
window_at() {
    scene | awk -v title="top-level window '$1' of" '
        index($0, title) { found = 1; next }
        found && /position:/ { sub(/->/, " "); gsub(/[(),]/, " "); print $2, $3, $4, $5; exit }'
}
has_window() { [ -n "$(window_at "$1")" ]; }
no_window() { [ -z "$(window_at "$1")" ]; }
window_is() { [ "$(window_at "$1")" = "$2" ]; }
desktop_ready() { scene | grep -q "background for output"; }

wait_until 15 desktop_ready || {
    kill -0 $weston_pid 2>/dev/null || skip "weston could not start: $(tail -n 5 "$work/weston.log")"
    fail "weston's desktop did not come up"
}
# The compositor's output is a window on the X server: X's coordinates are the compositor's
# plus that window's place.
output=$(xdotool search --class '^Weston Compositor$' | head -n 1)
[ -n "$output" ] || fail "weston's output window is not on the X server"
ox=$(xwininfo -id "$output" | sed -n 's/^ *Absolute upper-left X: *//p')
oy=$(xwininfo -id "$output" | sed -n 's/^ *Absolute upper-left Y: *//p')
# Weston's X11 back end puts its pointer where X's is only when X reports that the pointer
# has entered the output window; a motion inside moves it by the distance from the place
# reported last. The pointer starts inside, so every approach comes from a place on the X
# screen beside the output, and the program must then have seen the pointer come in.
read -r screen_width screen_height <<<"$(xwininfo -root |
    awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }')"
outside_x=$(((ox + width + screen_width) / 2))
outside_y=$(((oy + height + screen_height) / 2))
if [ "$outside_x" -ge "$screen_width" ] || [ "$outside_y" -ge "$screen_height" ]; then
    fail "the X screen (${screen_width}x$screen_height) leaves no room beside weston's output"
fi

# The program learns of the pointer from these events in its protocol log.
pointer_entries() { grep -c 'wl_pointer@[0-9]*\.enter(' "$work/program.log" || true; }
pointer_entered_since() { [ "$(pointer_entries)" -gt "$1" ]; }
# Moves the pointer from beside the output to x $1, y $2 in two steps, so that weston and the
# window there see it come in.
point_at() {
    local before
    before=$(pointer_entries)
    xdotool mousemove $outside_x $outside_y sleep 0.2 \
        mousemove $((ox + $1 - 6)) $((oy + $2 - 4)) sleep 0.2 mousemove $((ox + $1)) $((oy + $2))
    wait_until 5 pointer_entered_since "$before" ||
        fail "the pointer brought to $1, $2 did not reach the program's window"
    sleep 0.2
}
click() {
    point_at "$1" "$2"
    xdotool mousedown 1 sleep 0.1 mouseup 1
}
park_pointer() { xdotool mousemove $((ox + width - 1)) $((oy + height - 1)); }

# Qt's title bar draws its buttons 18 pixels square at the top right of the frame: close with
# its centre 17 pixels left of the right edge, maximise 40, both 15 below the top.
click_title_button() {
    local left top right bottom
    read -r left top right bottom <<<"$(window_at "$1")"
    click $((right - $2)) $((top + 15))
}
click_maximise() { click_title_button "$1" 40; }
click_close() { click_title_button "$1" 17; }

# The compositor maximised one of the program's windows when it configured it to the whole
# output; the protocol log counts those.
maximised_count() { grep -c "xdg_toplevel@[0-9]*\.configure($width, $height," "$work/program.log" || true; }
maximised_since() { [ "$(maximised_count)" -gt "$1" ]; }
# The program has taken back the last maximise it was given: the compositor configured that
# window again, not maximised, and the program acknowledged it and drew its surface after.
# Until then the compositor may not yet show the maximised window, and a window still where
# it was says nothing.
maximise_taken_back() {
    awk -v size="configure($width, $height," '
        / -> xdg_wm_base@[0-9]*\.get_xdg_surface\(/ {
            match($0, /xdg_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH)
            match($0, /wl_surface@[0-9]+/); surface[s] = substr($0, RSTART, RLENGTH)
        }
        / -> xdg_surface@[0-9]*\.get_toplevel\(/ {
            match($0, /xdg_surface@[0-9]+/); s = substr($0, RSTART, RLENGTH)
            match($0, /xdg_toplevel@[0-9]+/); xdg[substr($0, RSTART, RLENGTH)] = s
        }
        / -> / { request = 1 } !/ -> / { request = 0 }
        !request && /xdg_toplevel@[0-9]*\.configure\(/ {
            match($0, /xdg_toplevel@[0-9]+/); t = substr($0, RSTART, RLENGTH)
            if (index($0, size)) { window = t; state = 1 }
            else if (state >= 1 && t == window) { state = 2 }
            next
        }
        state == 2 && !request && index($0, xdg[window] ".configure(") {
            match($0, /\([0-9]+\)/); serial = substr($0, RSTART, RLENGTH); state = 3
        }
        state == 3 && request && index($0, xdg[window] ".ack_configure" serial) { state = 4 }
        state == 4 && request && index($0, surface[xdg[window]] ".commit()") { state = 5 }
        END { exit state != 5 }' "$work/program.log"
}

# Points at a control of window $1, x $2 and y $3 from its top left corner (or from its bottom
# right corner where they are negative), which repaints it when hovered: the compositor ends a
# program whose window has not taken the size it was given at that repaint. Then the program
# must still run.
still_running() {
    local left top right bottom x=$2 y=$3
    read -r left top right bottom <<<"$(window_at "$1")"
    if [ "$x" -ge 0 ]; then x=$((left + x)); else x=$((right + x)); fi
    if [ "$y" -ge 0 ]; then y=$((top + y)); else y=$((bottom + y)); fi
    point_at $x $y
    sleep 0.3
    park_pointer
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null || grep -q 'Protocol error' "$work/program.log"; then
        fail "the program has ended $4"
    fi
}
# The main window's Help menu, the About window's Okay button.
main_running() { still_running 'Ripplewalk algorithm' 102 39 "$1"; }
about_running() { still_running 'About' 132 90 "$1"; }

# The field view, 637 x 448, from a screenshot: the main window's client area is the bottom
# 628 pixels within its 3-pixel border, and the view is at 6,19 in it. The pointer is parked
# away from it first, so that no hover outline shows.
field_shot() {
    local left top right bottom
    read -r left top right bottom <<<"$(window_at 'Ripplewalk algorithm')"
    /usr/bin/import -window root +repage \
        -crop "637x448+$((ox + left + 9))+$((oy + bottom - 3 - 628 + 19))" "$1"
}
# The screen shows the compositor's latest picture only once it has drawn it, so the field is
# read until it shows what is checked.
field_has_colours() {
    field_shot "$work/field.png"
    local colours colour
    colours=$(convert "$work/field.png" -format %c histogram:info:-)
    for colour in '#008000' '#FFFF00' '#000000'; do
        grep -qi "$colour" <<<"$colours" || return 1
    done
}
field_differs() {
    field_shot "$work/now.png"
    compare -metric AE "$work/field.png" "$work/now.png" null: 2>&1 || true
}
field_as_before() { [ "$(field_differs)" = "0" ]; }
same_field() {
    park_pointer
    wait_until 5 field_as_before || fail "the field looks different $1 ($(field_differs) pixels differ)"
}

# As a user starts it in a Wayland session: no X display to fall back to, no platform chosen.
start() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    (cd "$work" && exec env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$program" "$@") >"$work/program.log" 2>&1 &
    pid=$!
    wait_until 15 has_window 'Ripplewalk algorithm' || fail "no main window appeared on weston"
}

# A field 3 wide and 2 high: a wall in the middle of the top row, the start at the top left,
# the end at the bottom right.
printf '3 2\r\n0 -1 0 \r\n0 0 0 \r\n0 0\r\n2 1\r\n' >"$work/maze.txt"
start maze.txt
normal=$(window_at 'Ripplewalk algorithm')
echo "main window at $normal"
park_pointer
wait_until 5 field_has_colours ||
    fail "the opened field does not show its start, end and wall cells in green, yellow and black"

# The main window asks for no maximise button, but Qt's title bar has one; it is undone.
before=$(maximised_count)
click_maximise 'Ripplewalk algorithm'
wait_until 5 maximised_since "$before" || fail "clicking maximise did not maximise the main window"
wait_until 5 maximise_taken_back || fail "the program did not take back the main window's maximise"
wait_until 5 window_is 'Ripplewalk algorithm' "$normal" ||
    fail "the main window is at $(window_at 'Ripplewalk algorithm') after maximise, not at $normal"
main_running "after maximise on the main window"
same_field "after maximise on the main window"
echo "ok: maximise on the main window is answered and undone, the field kept"

# Weston maximises the focused window on Super+Shift+M, which the program does not ask for.
before=$(maximised_count)
xdotool key super+shift+m
wait_until 5 maximised_since "$before" || fail "weston's maximise key did not maximise the main window"
wait_until 5 maximise_taken_back || fail "the program did not take back the maximise from weston's key"
wait_until 5 window_is 'Ripplewalk algorithm' "$normal" ||
    fail "the main window is at $(window_at 'Ripplewalk algorithm') after weston's key, not at $normal"
main_running "after weston's maximise key"
same_field "after weston's maximise key"
echo "ok: weston's maximise key is answered and undone"

# Help, then About: the menu bar's third item (after File and Lesson), and the first item
# of its menu.
read -r left top _ _ <<<"$normal"
click $((left + 102)) $((top + 39))
sleep 0.3
click $((left + 112)) $((top + 62))
wait_until 5 has_window 'About' || fail "Help, About showed no About window"
grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@' "$work/program.log" ||
    fail "the About window was not given the main window as its parent"
about=$(window_at 'About')
echo "About window at $about"
# The About window has a maximise button: it fills the output until it is restored.
click_maximise 'About'
wait_until 5 window_is 'About' "0 0 $width $height" ||
    fail "the About window is at $(window_at 'About') after maximise, not over the whole output"
about_running "while the About window is maximised"
click_maximise 'About'
wait_until 5 window_is 'About' "$about" ||
    fail "the About window is at $(window_at 'About') after restoring it, not at $about"
about_running "after restoring the About window"
click_close 'About'
wait_until 5 no_window 'About' || fail "the About window's close button did not close it"
main_running "after the About window closed"
same_field "after maximise on the About window"
echo "ok: the About window is maximised and restored, the field kept"

# The Practice window, F2 in view mode, is fixed in size with a maximise button, as About is.
read -r left _ _ bottom <<<"$(window_at 'Ripplewalk algorithm')"
click $((left + 3 + 696)) $((bottom - 3 - 628 + 304))  # Toggle Edit Mode
sleep 0.3
xdotool key F2
wait_until 5 has_window 'Practice' || fail "F2 in view mode showed no Practice window"
practice=$(window_at 'Practice')
echo "Practice window at $practice"
click_maximise 'Practice'
wait_until 5 window_is 'Practice' "0 0 $width $height" ||
    fail "the Practice window is at $(window_at 'Practice') after maximise, not over the whole output"
click_maximise 'Practice'
wait_until 5 window_is 'Practice' "$practice" ||
    fail "the Practice window is at $(window_at 'Practice') after restoring it, not at $practice"
click_close 'Practice'
wait_until 5 no_window 'Practice' || fail "the Practice window's close button did not close it"
main_running "after the Practice window closed"
same_field "after maximise on the Practice window"
echo "ok: the Practice window is maximised and restored, the field kept"

# An error box (Open of a file that is not there) has a fixed size too.
start missing.txt
wait_until 10 has_window 'Ripplewalk' || fail "no error box appeared for a missing file"
box=$(window_at 'Ripplewalk')
before=$(maximised_count)
click_maximise 'Ripplewalk'
wait_until 5 maximised_since "$before" || fail "clicking maximise did not maximise the error box"
wait_until 5 maximise_taken_back || fail "the program did not take back the error box's maximise"
wait_until 5 window_is 'Ripplewalk' "$box" ||
    fail "the error box is at $(window_at 'Ripplewalk') after maximise, not at $box"
# Its OK button, at the bottom right.
still_running 'Ripplewalk' -55 -26 "after maximise on the error box"
echo "ok: maximise on an error box is answered and undone"

echo "Wayland test passed: the program keeps running through every maximise"
