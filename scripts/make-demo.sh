#!/usr/bin/env bash
# Prepares the demo folder under the build folder given and prints its path:
# a copy of the shipped system folder and a competition folder that the demo
# generator fills, the first time, with invented competitors drawn by
# Enrolda's own code. A competition folder holding files is left as it is
# (delete build/demo to start again).
set -euo pipefail
build="$1"
demo="$build/demo"
mkdir -p "$demo/competition" "$demo/system"
if [[ -d "$build/data/system" ]]; then
    cp -n "$build/data/system/"* "$demo/system/" 2>/dev/null || true
fi
if [[ -z "$(ls -A "$demo/competition")" ]]; then
    cmake --build "$build" --target make_demo >&2
    "$build/demo_generator/make_demo" "$demo/competition" "$demo/system" >&2
fi
echo "$demo"
