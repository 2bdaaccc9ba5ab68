#!/usr/bin/env bash
# check_pictures.sh SOURCE BUILD: every picture the manual shows (README.md
# and docs/*.md name them as pictures/<language>/<name>.png) is committed under
# docs/pictures in French and in English, and scripts/pictures.sh, run into a
# folder of its own, makes each again from the windows: a PNG image at least
# as large as a small dialog. A window whose picture the script stops making,
# or a picture the manual names that nobody commits, fails here.
set -uo pipefail
source_dir="$1"
build="$2"
made="$(mktemp -d)"
trap 'rm -rf "$made"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

names="$(cat "$source_dir/README.md" "$source_dir"/docs/*.md 2>/dev/null \
         | grep -o 'pictures/\(fr\|en\)/[a-z0-9-]*\.png' | sed 's|pictures/[a-z]*/||; s|\.png$||' | sort -u)"
if [[ -z "$names" ]]; then
    echo "FAIL: the manual (docs/*.md) shows no picture"
    exit 1
fi
if ! JUDO_PICTURES_BUILD="$build" "$source_dir/scripts/pictures.sh" "$made" >"$made.log" 2>&1; then
    cat "$made.log"
    fail "scripts/pictures.sh failed"
fi
rm -f "$made.log"

# Whether $1 is a PNG image of at least 200 x 150 pixels.
is_window_picture() {
    [[ -s "$1" ]] || return 1
    [[ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" == "89504e470d0a1a0a" ]] || return 1
    local size width height
    size=($(od -An -tu1 -j16 -N8 "$1"))
    width=$(((size[0] << 24) + (size[1] << 16) + (size[2] << 8) + size[3]))
    height=$(((size[4] << 24) + (size[5] << 16) + (size[6] << 8) + size[7]))
    ((width >= 200 && height >= 150))
}

for name in $names; do
    for language in fr en; do
        picture="$language/$name.png"
        is_window_picture "$source_dir/docs/pictures/$picture" || fail "docs/pictures/$picture is missing or no window's picture"
        is_window_picture "$made/$picture" || fail "scripts/pictures.sh no longer makes $picture"
    done
done
if ((failed)); then
    exit 1
fi
echo "every picture of the manual ($(echo $names | wc -w) in each language) is made by scripts/pictures.sh"
