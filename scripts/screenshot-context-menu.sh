#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the context menu of the drawing surface with its examples, after example 1 was
# chosen from it and zoomed into with the wheel, on a small desktop (Xvfb and openbox), for the
# README.
#   Usage: scripts/screenshot-context-menu.sh [PICTURE.png]   (default docs/kontextmenue.png)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb openbox xdotool imagemagick fonts-liberation2
out=${1:-docs/kontextmenue.png}
source scripts/desktop-window.sh
start_desktop_window 1000x760

# Right button on the surface, then by keys: the menu skips its greyed entries, so before the
# first Start the third entry is "Beispiele"; its first entry is example 1.
xdotool mousemove --window "$window" 300 200 click 3
sleep 0.3
xdotool key Down Down Down Right
sleep 0.3
xdotool key Return
sleep 2  # a million passes, and the matrix window of form 2
matrix=$(xdotool search --name "^Matrizen$" | head -1 || true)
[[ -n $matrix ]] && xdotool windowminimize "$matrix"
xdotool windowactivate --sync "$window"
# Two wheel steps closer around the flake's middle, each a run of its own.
for _ in 1 2; do
    xdotool mousemove --window "$window" 476 294 click 4
    sleep 2
done

# Once more, now that every entry is there: the sixth is "Beispiele". Down at the right, the
# menu opens to the left and upwards, beside the flake.
xdotool mousemove --window "$window" 720 520 click 3
sleep 0.3
xdotool key Down Down Down Down Down Down Right
sleep 0.5
import -window root png:- | convert - -trim +repage "$out"
echo "$out"
