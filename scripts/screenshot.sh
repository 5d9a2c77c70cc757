#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Photographs the window on a small desktop (Xvfb and openbox), title bar and icon included,
# for the README.   Usage: scripts/screenshot.sh [PICTURE.png]   (default docs/desktop.png)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh xvfb openbox xdotool imagemagick fonts-liberation2
out=${1:-docs/desktop.png}
source scripts/desktop-window.sh
start_desktop_window 880x740
import -window root "$out"
echo "$out"
