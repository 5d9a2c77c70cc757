# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot scripts: a small desktop (Xvfb and openbox) with the window open on
# it, ended with the script.   Usage: start_desktop_window WIDTHxHEIGHT
# Sets DISPLAY, and window to the main window's X id.

desktop_pids=()
stop_desktop_window() {
    for pid in "${desktop_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}

start_desktop_window() {
    local display=:$((90 + RANDOM % 100))
    trap stop_desktop_window EXIT
    Xvfb "$display" -screen 0 "${1}x24" -nolisten tcp &
    desktop_pids+=($!)
    export DISPLAY=$display
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    openbox --sm-disable 2>/dev/null &
    desktop_pids+=($!)
    sleep 1
    LANG=de_DE.UTF-8 build/app/fraktale &
    desktop_pids+=($!)
    window=$(xdotool search --sync --name "Varno'sche Fraktale" | head -1)
    sleep 1  # openbox draws the frame and the icon after the window maps
}
