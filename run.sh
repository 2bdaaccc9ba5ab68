#!/usr/bin/env bash
# ./run.sh enrolda|tableau|imprevo: installs what is missing, builds, and starts
# the program on a demo competition folder with the shipped system folder.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
program="${1:-}"
case "$program" in
    enrolda|tableau|imprevo) ;;
    *) echo "usage: ./run.sh enrolda|tableau|imprevo" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
# Only the program and the system folder it starts on: the tests are test.sh's.
targets=(system_folder)
[[ -f "$root/$program/CMakeLists.txt" ]] && targets+=("$program")
"$root/scripts/build.sh" "$root/build" "${targets[@]}"
binary="$root/build/$program/$program"
if [[ ! -x "$binary" ]]; then
    echo "$program is not built yet in this version of the suite." >&2
    exit 1
fi
demo="$("$root/scripts/make-demo.sh" "$root/build")"
# The programs take their system folder from JUDO_SYSTEM_DIR when their
# settings name none, and their competition folder starts as the current one.
export JUDO_SYSTEM_DIR="$demo/system"
cd "$demo/competition"
exec "$binary" "${@:2}"
