#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long runs through the renderer: 10^8 passes for three examples, twice each with the same seed.
# The pictures must be identical and the peak memory must not grow with the pass count.
set -euo pipefail
cd "$(dirname "$0")/.."
render=${RENDER:-build/cli/fraktale-render}
passes=${1:-100000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

peak_kib() {  # peak resident memory of one render, in KiB
    /usr/bin/time -f '%M' -o "$work/time" "$render" "$@" >/dev/null
    cat "$work/time"
}

status=0
for example in 1 3 11; do
    short=$(peak_kib --beispiel "$example" --seed 7 --iterationen 1000000 -o "$work/short.png")
    first=$(peak_kib --beispiel "$example" --seed 7 --iterationen "$passes" -o "$work/a.png")
    second=$(peak_kib --beispiel "$example" --seed 7 --iterationen "$passes" -o "$work/b.png")
    same=ja
    cmp -s "$work/a.png" "$work/b.png" || { same=nein; status=1; }
    # Growth beyond a few MiB between 10^6 and 10^8 passes would be a leak in the run loop.
    if ((first > short + 4096 || second > short + 4096)); then
        status=1
    fi
    printf 'Beispiel %2s: %s Durchläufe, Spitze %s / %s KiB (10^6 Durchläufe: %s KiB), gleiche PNGs: %s\n' \
        "$example" "$passes" "$first" "$second" "$short" "$same"
done
exit "$status"
