#!/usr/bin/env bash
# ./run.sh enrolda|tableau|imprevo: installs what is missing, builds, and starts
# the program on a demo competition folder with the shipped system folder.
# ./run.sh build: installs what is missing and builds the three programs and
# the shipped system folder, starting nothing (for a competition of one's own).
# Each stage says what it does; the build shows its own progress.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
program="${1:-}"
programs=(enrolda tableau imprevo)
case "$program" in
    enrolda|tableau|imprevo|build) ;;
    *) echo "usage: ./run.sh enrolda|tableau|imprevo, or ./run.sh build to build the three" >&2; exit 2 ;;
esac
if [[ "$program" == build ]]; then
    stage() { echo "[run.sh $1/2] $2"; }
    stage 1 "Checking the packages of scripts/packages.txt"
    "$root/scripts/install-deps.sh"
    # The programs, their system folder and the command that makes Tableau's
    # access code: the tests are test.sh's.
    stage 2 "Building ${programs[*]} in build/ (a first build takes a few minutes)"
    "$root/scripts/build.sh" "$root/build" system_folder "${programs[@]}" tableau-access-code
    for p in "${programs[@]}"; do
        if [[ ! -x "$root/build/$p/$p" ]]; then
            echo "$p was not built: see the build's messages above." >&2
            exit 1
        fi
        echo "Built: build/$p/$p"
    done
    echo "The shipped system folder: build/data/system"
    exit 0
fi
stage() { echo "[run.sh $1/4] $2"; }
stage 1 "Checking the packages of scripts/packages.txt"
"$root/scripts/install-deps.sh"
# Only the program, the system folder it starts on and the demo generator:
# the tests are test.sh's (which reuses all of this).
stage 2 "Building $program in build/ (a first build takes a minute or more)"
"$root/scripts/build.sh" "$root/build" system_folder make_demo "$program"
binary="$root/build/$program/$program"
stage 3 "Preparing the demo competition in build/demo"
demo="$("$root/scripts/make-demo.sh" "$root/build")"
stage 4 "Starting $program"
# The programs take their system folder from JUDO_SYSTEM_DIR when their
# settings name none, and their competition folder starts as the current one.
export JUDO_SYSTEM_DIR="$demo/system"
cd "$demo/competition"
exec "$binary" "${@:2}"
