#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command on a virtual X server of its own (Xvfb) with a window manager (openbox), for
# tests of window activation and stacking that the offscreen platform cannot show. Without Xvfb
# or openbox the command runs as it is, and such tests skip themselves.
set -uo pipefail
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
    exec "$@"
fi
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wm=
finish() {
    [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb kam nicht hoch:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# The window manager has taken over once it names itself on the root window.
for _ in $(seq 200); do
    if command -v xprop >/dev/null; then
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    else
        sleep 1 && break
    fi
    sleep 0.05
done
QT_QPA_PLATFORM=xcb "$@"
