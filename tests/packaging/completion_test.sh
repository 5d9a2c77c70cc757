#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of fraktale-render, made from its option table, as bash would call it on a
# tab.
# Usage: completion_test.sh COMPLETION_FILE RENDERER
set -uo pipefail
completion=$1
renderer=$(realpath "$2")

if [[ ! -r /usr/share/bash-completion/bash_completion ]]; then
    echo "bash-completion fehlt (Debian: bash-completion)" >&2
    exit 1
fi
source /usr/share/bash-completion/bash_completion
source "$completion"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Sets `got` to the words bash offers for LINE (cursor at its end), sorted, on one line. It runs
# in this shell, as bash runs a completion, so what the completion keeps between calls stays.
complete_line() {
    local line=$1
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _fraktale_render fraktale-render "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd' ')
}

# expect LINE WORDS: the completion of LINE offers exactly WORDS (sorted as by LC_ALL=C sort).
expect() {
    local line=$1 want=$2
    complete_line "$line"
    if [[ $got == "$want" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FEHLER bei „%s“\n  erwartet: %s\n  erhalten: %s\n' "$line" "$want" "$got"
    fi
}

# The expected words are the ones the renderer's help names.
r=$renderer
expect "$r --far" "--farben --farbmodus"
expect "$r --s" "--scala --seed --spur --start --symmetrie"
expect "$r --eigen --w" "--wechsel"                # a switch takes no value
expect "$r --seed 5 --ma" "--matrix"               # nor does a value stand for an option
expect "$r --h" "--helligkeit --help --hilfe --hintergrund"
expect "$r -" "$(printf '%s\n' --a --ausgabe --bahnen --beispiel --dichte --eigen --farben \
    --farbmodus --formel --fx --fy --fz --gamma --groesse --helligkeit --help --hilfe \
    --hintergrund --iterationen --kerne --matrix --offset --scala --seed --spur --start \
    --symmetrie --tiefe --transparent --ueberabtastung --von --wechsel --zyklisch -o |
    LC_ALL=C sort | paste -sd' ')"
expect "$r --t" "--tiefe --transparent"
expect "$r --tiefe " "16 8"                        # "8 oder 16"
expect "$r --ueberabtastung " "1 2 3 4"
expect "$r --bahnen " ""                           # 1 to 255: typed, not offered
expect "$r --kerne " ""
expect "$r --beispiel " "1 10 11 2 3 4 5 6 7 8 9"  # "Beispiel N (1 bis 11)"
expect "$r --beispiel 1" "1 10 11"
expect "$r --matrix " "1 2 3 4 5 6"
expect "$r --formel 1" "1 10 11"
expect "$r --farbmodus " "0 1 2 3 4 5 6 7 8 9 rgb w1+w2 w1+w2+w3 w1xw2xw3 w2+w3 w3+w1 wuerfel1 wuerfel2 wuerfel3 zufall"
expect "$r --farbmodus w" "w1+w2 w1+w2+w3 w1xw2xw3 w2+w3 w3+w1 wuerfel1 wuerfel2 wuerfel3"
expect "$r --hintergrund g" "gelb grau gruen"
expect "$r --hintergrund " "blau cyan gelb grau gruen magenta rot schwarz"
expect "$r --fx " ""                               # a number: nothing to offer
expect "$r --iterationen " ""                      # "0 bis 10^12" is no list

# File names: any for -o and --ausgabe, pictures and folders for --von.
mkdir -p "$work/files/bilder"
touch "$work/files/flocke.png" "$work/files/notiz.txt"
cd "$work/files"
expect "$r -o " "bilder flocke.png notiz.txt"
expect "$r --ausgabe f" "flocke.png"
expect "$r --von " "bilder flocke.png"
expect "$r --von n" ""
cd - >/dev/null

echo "completion: $passed passed, $failed failed"
((failed == 0))
