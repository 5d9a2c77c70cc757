#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz/ and runs each for a
# fixed number of inputs on a copy of its seed corpus. Any finding fails the script and is kept
# in build-fuzz/findings/.   Usage: scripts/fuzz.sh [RUNS]   (RUNS for every target)
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target by default: about a minute for all four on two cores. An engine run makes
# a thousand passes, so it gets far fewer inputs than the text readers.
declare -A default_runs=([fuzz_number_text]=300000 [fuzz_render_options]=300000
                         [fuzz_engine_run]=80000 [fuzz_picture_settings]=200000)
targets=(fuzz_number_text fuzz_render_options fuzz_engine_run fuzz_picture_settings)

if ! command -v clang++ >/dev/null; then
    echo "fuzz.sh: clang++ fehlt (Debian: clang libclang-rt-14-dev)" >&2
    exit 1
fi

# The fuzz preset puts coverage and sanitizers on every target of that build, so the libraries
# under test steer the fuzzer and are judged too; the fuzz targets add libFuzzer's main.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build-fuzz/findings
mkdir -p "$findings"
export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
    runs=${1:-${default_runs[$target]}}
    corpus=$work/$target
    cp -r "fuzz/corpus/$target" "$corpus"  # the fuzzer adds to its corpus; the repo's stays
    log=$work/$target.log
    if build-fuzz/fuzz/"$target" -runs="$runs" -artifact_prefix="$findings/$target-" \
        -print_final_stats=1 "$corpus" >"$log" 2>&1; then
        done_line=$(grep -m1 '^Done ' "$log" || true)
        echo "$target: ${done_line:-kein Abschluss gemeldet}"
    else
        failed=1
        echo "$target: FUND (Eingabe in $findings/)" >&2
        tail -n 60 "$log" >&2
    fi
done
exit "$failed"
