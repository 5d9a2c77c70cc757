#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the window on a small desktop (Xvfb and openbox), title bar and icon included,
# for the README.   Usage: scripts/screenshot.sh [PICTURE.png]   (default docs/desktop.png)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb openbox xdotool imagemagick fonts-liberation2
out=${1:-docs/desktop.png}
display=:$((90 + RANDOM % 100))

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

Xvfb "$display" -screen 0 880x740x24 -nolisten tcp &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
openbox --sm-disable &
pids+=($!)
sleep 1
LANG=de_DE.UTF-8 build/app/fraktale &
pids+=($!)
xdotool search --sync --name "Varno'sche Fraktale" >/dev/null
sleep 1  # openbox draws the frame and the icon after the window maps
import -window root "$out"
echo "$out"
