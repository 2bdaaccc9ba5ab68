#!/usr/bin/env bash
# check_manual.sh SOURCE: the front page (README.md) leads to the manual
# (docs/README.md), whose contents link every chapter of docs/; every link of
# the front page and the manual to a file of the repository leads to a file
# that exists, and every link to a heading (file.md#heading) to a heading of
# that file, by the anchor its title gives.
set -uo pipefail
source_dir="$1"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The anchor of a heading: lower case, punctuation dropped, spaces as hyphens.
anchors_of() {
    grep '^#' "$1" | sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' \
        | sed -E "s/[^a-z0-9 _-]//g; s/ /-/g"
}

[[ -f "$source_dir/docs/README.md" ]] || fail "docs/README.md, the manual's contents, is missing"
grep -q '](docs/README.md)' "$source_dir/README.md" || fail "README.md does not lead to docs/README.md"
chapters=0
for chapter in "$source_dir"/docs/*.md; do
    name="$(basename "$chapter")"
    [[ "$name" == README.md ]] && continue
    chapters=$((chapters + 1))
    grep -q "]($name)" "$source_dir/docs/README.md" || fail "the contents (docs/README.md) do not link $name"
done
((chapters > 0)) || fail "docs/ holds no chapter"

for page in "$source_dir/README.md" "$source_dir"/docs/*.md; do
    folder="$(dirname "$page")"
    # Links to files of the repository: no scheme, no bare anchor.
    while IFS= read -r target; do
        file="${target%%#*}"
        anchor=""
        [[ "$target" == *"#"* ]] && anchor="${target#*#}"
        if [[ -n "$file" && ! -e "$folder/$file" ]]; then
            fail "${page#"$source_dir"/} links $target, which does not exist"
            continue
        fi
        if [[ -n "$anchor" ]]; then
            linked="$folder/${file:-$(basename "$page")}"
            anchors_of "$linked" | grep -qx -- "$anchor" || fail "${page#"$source_dir"/} links $target: no such heading"
        fi
    done < <(grep -o '](\([^)( ]*\))' "$page" | sed -E 's/^\]\(//; s/\)$//' | grep -v '^[a-z]*:')
done
if ((failed)); then
    exit 1
fi
echo "the manual's contents link its $chapters chapters, and every link leads somewhere"
