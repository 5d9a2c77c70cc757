# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for fraktale-render: its options, the values they name, file names for files.
#
# Everything comes from the renderer's own help text (fraktale-render --hilfe), read once per
# renderer and shell, so the completion offers what the renderer in use understands:
#   - an option line starts with its names ("-o, --ausgabe"); a word in capitals after the
#     last name, one space away, is its value ("--matrix N"); the next lines indented deeper
#     continue its description;
#   - a value named like a file ("DATEI", "BILD.png") completes file names, with that ending
#     where it has one;
#   - "A bis B" in a description offers the whole numbers A to B ("Formel 1 bis 11"), and a
#     list of lower-case words ending in "oder" offers those words ("rot, gruen oder blau");
#     the list ends its sentence or stands before a bracket.

# Prints one line per option name: the name, a tab, what follows it ("-" for nothing,
# "datei" or "datei:ENDUNG" for a file, else the value words), read from the help text.
_fraktale_render_parse_help() {
    awk '
        function flush(   i, n, desc, lo, hi, rest, run, words, after, before, part, list) {
            if (count == 0) return
            desc = text
            words = ""
            # Ranges "A bis B" of whole numbers (not "0 bis 10^12", not too many).
            rest = desc
            while (match(rest, /[0-9]+ bis [0-9]+/)) {
                run = substr(rest, RSTART, RLENGTH)
                after = substr(rest, RSTART + RLENGTH, 2)
                rest = substr(rest, RSTART + RLENGTH)
                if (after ~ /^[0-9^]/ || after ~ /^[.,][0-9]/) continue
                split(run, part, / bis /)
                lo = part[1] + 0; hi = part[2] + 0
                if (hi < lo || hi - lo > 100) continue
                for (n = lo; n <= hi; n++) words = words " " n
            }
            # Lists of lower-case words: "a, b, c oder d" or "a oder b".
            rest = desc
            while (match(rest, /[a-z0-9+][a-z0-9+_-]*(, [a-z0-9+][a-z0-9+_-]*)* oder [a-z0-9+][a-z0-9+_-]*/)) {
                run = substr(rest, RSTART, RLENGTH)
                before = RSTART > 1 ? substr(rest, RSTART - 1, 1) : " "
                rest = substr(rest, RSTART + RLENGTH)
                # A list ends the sentence or stands before a bracket: "oder sein Name" is prose.
                if (before !~ /[ (]/ || rest !~ /^([ \t]*$|[ \t]*\(|[.;:),])/) continue
                gsub(/, | oder /, " ", run)
                words = words " " run
            }
            # Each word once, in the order the help names them.
            n = split(words, list, " ")
            words = ""
            for (i in seen) delete seen[i]
            for (i = 1; i <= n; i++) if (!(list[i] in seen)) { seen[list[i]] = 1; words = words " " list[i] }
            if (value == "") kind = "-"
            else if (value ~ /\.[A-Za-z0-9]+$/) { kind = value; sub(/^.*\./, "datei:", kind) }
            else if (value ~ /DATEI/) kind = "datei"
            else kind = substr(words, 2)
            for (i = 1; i <= count; i++) printf "%s\t%s\n", names[i], kind
            count = 0
        }
        /^[ \t]+-/ {
            flush()
            line = $0
            sub(/^[ \t]+/, "", line)
            count = 0; value = ""
            # Names, each ended by ", " or by the rest of the line.
            while (match(line, /^-[-A-Za-z0-9]+/)) {
                names[++count] = substr(line, 1, RLENGTH)
                line = substr(line, RLENGTH + 1)
                if (substr(line, 1, 2) == ", ") line = substr(line, 3)
                else break
            }
            if (match(line, /^ [A-Z][^ ]*/)) {
                value = substr(line, 2, RLENGTH - 1)
                line = substr(line, RLENGTH + 1)
            }
            text = line
            indent = 0
            next
        }
        count > 0 && /^[ \t]+[^ \t-]/ {
            match($0, /^[ \t]+/)
            if (indent == 0 || RLENGTH >= indent) {
                if (indent == 0) indent = RLENGTH
                text = text " " substr($0, RLENGTH + 1)
                next
            }
        }
        { flush() }
        END { flush() }
    '
}

# Sets _fraktale_render_table to the parsed help of the renderer named on the command line;
# it is read again only when that file changes.
_fraktale_render_read_help() {
    local renderer=$1 path stamp
    path=$(type -P -- "$renderer" 2>/dev/null) || path=$renderer
    [[ -x $path ]] || return 1
    stamp=$path:$(stat -L -c %Y -- "$path" 2>/dev/null)
    if [[ ${_fraktale_render_stamp-} != "$stamp" ]]; then
        _fraktale_render_table=$("$path" --hilfe 2>/dev/null | _fraktale_render_parse_help)
        _fraktale_render_stamp=$stamp
    fi
}

_fraktale_render() {
    local cur prev words cword
    _init_completion || return
    _fraktale_render_read_help "${words[0]}" || return

    local name what
    if ((cword > 1)); then
        while IFS=$'\t' read -r name what; do
            [[ $name == "$prev" && $what != - ]] || continue
            case $what in
                datei) _filedir ;;
                datei:*) _filedir "${what#datei:}" ;;
                *) COMPREPLY=($(compgen -W "$what" -- "$cur")) ;;
            esac
            return
        done <<<"$_fraktale_render_table"
    fi

    COMPREPLY=($(compgen -W "$(cut -f1 <<<"$_fraktale_render_table")" -- "$cur"))
} &&
    complete -F _fraktale_render fraktale-render
