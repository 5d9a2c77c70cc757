#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the installation as Debian's tools see it (as root, after scripts/setup.sh or on its
# own): installs into a staging folder and validates desktop entry, metadata and manual pages,
# builds the Debian package, runs lintian on it, installs it with apt-get, draws a picture with
# /usr/bin/fraktale-render, and purges it again without a file left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/install-packages.sh lintian desktop-file-utils appstream man-db dpkg-dev file \
    xvfb xdotool x11-utils

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}
# find_files LIST FOLDER PATTERN: sets the array LIST to the files of that name under FOLDER;
# none at all is a failure.
find_files() {
    local -n list=$1
    mapfile -t list < <(find "$2" -type f -name "$3" 2>/dev/null | sort)
    ((${#list[@]})) || fail "keine Datei $3 unter ${2#"$stage"}"
}

# 1. The installation in a staging folder, as the package will lay it out.
stage=$work/stage
DESTDIR=$stage cmake --install build --prefix /usr >/dev/null
share=$stage/usr/share

find_files entries "$share/applications" '*.desktop'
for entry in "${entries[@]}"; do
    out=$(desktop-file-validate "$entry" 2>&1) && [[ -z $out ]] ||
        fail "desktop-file-validate ${entry#"$stage"}: $out"
done

find_files metainfos "$share/metainfo" '*.xml'
for metainfo in "${metainfos[@]}"; do
    appstreamcli validate --no-net "$metainfo" >"$work/out" 2>&1 ||
        fail "appstreamcli validate ${metainfo#"$stage"}: $(cat "$work/out")"
done
# Metadata, desktop entry and icon together, as a software centre reads them.
appstreamcli validate-tree --no-net "$stage" >"$work/out" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/out")"

# Every page the installation puts in place, whoever wrote it.
find_files pages "$share/man" '*.[1-9]*'
for page in "${pages[@]}"; do
    out=$(man --warnings -l "$page" 2>&1 >/dev/null) && [[ -z $out ]] ||
        fail "man --warnings ${page#"$stage"}: $out"
done
for program in "$stage"/usr/bin/*; do
    compgen -G "$share/man/man1/$(basename "$program").1*" >/dev/null ||
        echo "Hinweis: keine Handbuchseite für $(basename "$program")"
done

for size in 16 32 48 64 128 256; do
    find_files icons "$share/icons/hicolor/${size}x$size" '*.png'
    for icon in "${icons[@]}"; do
        file -b "$icon" | grep -q "PNG image data, $size x $size," ||
            fail "${icon#"$stage"} ist kein PNG von $size x $size Pixeln"
    done
done
find_files icons "$share/icons/hicolor/scalable" '*.svg'
# The README shows the rendered icon itself.
find_files icons "$share/icons/hicolor/128x128" '*.png'
cmp -s docs/symbol.png "${icons[0]-}" ||
    fail "docs/symbol.png ist nicht das gebaute 128-Pixel-Symbol (neu kopieren)"

find_files completions "$share/bash-completion/completions" '*'
for completion in "${completions[@]}"; do
    bash -n "$completion" || fail "bash -n ${completion#"$stage"}"
done

# 2. The package, and lintian on it: errors fail, warnings are shown.
rm -f build/*.deb
cmake --build --preset release --target package >"$work/out" 2>&1 || {
    cat "$work/out" >&2
    exit 1
}
debs=(build/*.deb)
((${#debs[@]} == 1)) || { fail "erwartet ein Paket in build/, gefunden: ${debs[*]}"; exit 1; }
deb=$PWD/${debs[0]}
package=$(dpkg-deb --field "$deb" Package)
echo "Paket: ${deb#"$PWD/"}"
lintian --fail-on error --display-info "$deb" || fail "lintian meldet Fehler"

# 3. apt-get installs it; the renderer runs from /usr/bin and draws what the build draws.
export DEBIAN_FRONTEND=noninteractive
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    apt-get purge -y -qq "$package" >/dev/null
fi
apt-get install -y -qq "$deb" >/dev/null
[[ $(command -v fraktale-render) == /usr/bin/fraktale-render ]] ||
    fail "fraktale-render liegt nicht in /usr/bin"
(cd "$work" && /usr/bin/fraktale-render --beispiel 1 --seed 1 -o x.png) ||
    fail "/usr/bin/fraktale-render --beispiel 1 --seed 1 -o x.png"
build/cli/fraktale-render --beispiel 1 --seed 1 -o "$work/build.png"
cmp -s "$work/x.png" "$work/build.png" ||
    fail "das installierte fraktale-render zeichnet anders als das gebaute"
out=$(man --warnings fraktale 2>&1 >/dev/null) && [[ -z $out ]] || fail "man fraktale: $out"
bash -c 'source /usr/share/bash-completion/bash_completion
         _completion_loader fraktale-render
         complete -p fraktale-render' >/dev/null 2>&1 ||
    fail "bash findet die Vervollständigung für fraktale-render nicht"

# The window and its menu entry meet on X11 through the window class; the window shows its own
# 32-pixel icon.
entry=$(dpkg-query -L "$package" | grep '^/usr/share/applications/.*\.desktop$' | head -n1)
display=:$((100 + RANDOM % 100))
Xvfb "$display" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
DISPLAY=$display /usr/bin/fraktale >/dev/null 2>&1 &
pids+=($!)
if window=$(DISPLAY=$display timeout 30 xdotool search --sync --name "Varno'sche Fraktale"); then
    window=$(head -n1 <<<"$window")
    class=$(DISPLAY=$display xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    [[ -n $entry && $class == "$(sed -n 's/^StartupWMClass=//p' "$entry")" ]] ||
        fail "Fensterklasse „$class“ passt nicht zu StartupWMClass in ${entry:-(kein Menüeintrag)}"
    DISPLAY=$display xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' ||
        fail "das Fenster zeigt kein 32-Pixel-Symbol"
else
    fail "/usr/bin/fraktale öffnet kein Fenster"
fi
kill "${pids[@]}" 2>/dev/null || true
pids=()

# 4. apt-get purge leaves none of the package's files; a folder may stay only while another
#    package owns it or something else lives in it.
dpkg-query -L "$package" >"$work/files"
apt-get purge -y -qq "$package" >/dev/null
while read -r path; do
    if [[ -d $path && ! -L $path ]]; then
        if [[ -z $(ls -A "$path") ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
            fail "leerer Ordner bleibt nach purge: $path"
        fi
    elif [[ -e $path || -L $path ]]; then
        fail "bleibt nach purge: $path"
    fi
done <"$work/files"

if ((failures)); then
    echo "package-check: $failures Fehler" >&2
    exit 1
fi
echo "package-check: Installation, Paket, apt-get install und purge in Ordnung"
