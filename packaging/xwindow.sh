# Shell helpers for scripts that drive the program on an X server; source this file.

# Waits up to ten seconds for the visible main window and prints its X window id.
wait_for_main_window() {
    local id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Ripplewalk algorithm$' 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            sleep 0.5  # let the first paint land
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    echo "no window titled 'Ripplewalk algorithm' appeared" >&2
    return 1
}

# Sets wx, wy (the window's screen position), ww, wh (its size, the menu bar included) and
# cy (the screen y of the client area's top, below the menu bar) for window $1.
read_window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    wx=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    wy=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    ww=$(sed -n 's/^ *Width: *//p' <<<"$info")
    wh=$(sed -n 's/^ *Height: *//p' <<<"$info")
    cy=$((wy + wh - 628))
}
