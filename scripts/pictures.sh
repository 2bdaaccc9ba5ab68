#!/usr/bin/env bash
# ./scripts/pictures.sh [FOLDER]: takes the pictures of the manual from the
# real windows of the three programs, opened offscreen on a fresh demo
# competition (the one run.sh prepares) with the shipped settings, in French
# and in English: FOLDER/fr/*.png and FOLDER/en/*.png (docs/pictures by
# default). Tableau's run comes first and fights a bout, so that Enrolda's
# and Imprevo's results show it.
# JUDO_PICTURES_BUILD names a build folder where window_pictures and
# make_demo are built already (the test's); otherwise they are built in
# build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/docs/pictures}" && cd "${1:-$root/docs/pictures}" && pwd)"
build="${JUDO_PICTURES_BUILD:-}"
if [[ -z "$build" ]]; then
    build="$root/build"
    "$root/scripts/build.sh" "$build" system_folder make_demo window_pictures >&2
fi
maker="$build/tests/window_pictures"
if [[ ! -x "$maker" || ! -x "$build/demo_generator/make_demo" || ! -d "$build/data/system" ]]; then
    echo "pictures.sh: window_pictures, make_demo or the system folder is not built in $build" >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Enrolda is looked at on the registration laptop's screen, Tableau and
# Imprevo on the mat table's.
declare -A screen=([Tableau]=mat_table_screen.json [Enrolda]=laptop_screen.json [Imprevo]=mat_table_screen.json)
for language in fr en; do
    demo="$work/$language"
    mkdir -p "$demo/competition" "$demo/system" "$out/$language"
    cp "$build/data/system/"* "$demo/system/"
    "$build/demo_generator/make_demo" "$demo/competition" "$demo/system" >/dev/null
    for program in Tableau Enrolda Imprevo; do
        echo "== $program's pictures in $language" >&2
        HOME="$demo" XDG_CONFIG_HOME="$demo/config" \
        QT_QPA_PLATFORM="offscreen:configfile=$root/tests/support/${screen[$program]}" \
        JUDO_PICTURES_OUT="$out" JUDO_PICTURES_LANGUAGE="$language" JUDO_PICTURES_DEMO="$demo" \
            "$maker" --gtest_filter="${program}Pictures.*" --gtest_brief=1 >&2
    done
done
echo "$out"
