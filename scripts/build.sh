#!/usr/bin/env bash
# Configures (when needed) and builds the project into the folder given, "build"
# by default: every target, or only the targets named after the folder (and
# what they need). JUDO_CMAKE_OPTIONS adds options to a first configuration;
# JUDO_JOBS sets how many compilers run at once (default: one per core).
#
# run.sh, test.sh and scripts/bench.sh share this one configuration, so what
# one of them built the others reuse. Warnings are errors in it: the build
# stays free of them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
jobs="${JUDO_JOBS:-$(nproc)}"
# A folder configured before warnings became errors here is configured again
# (it keeps its objects where their flags did not change).
if [[ ! -f "$build/build.ninja" ]] || ! grep -qx 'JUDO_WARNINGS_AS_ERRORS:BOOL=ON' "$build/CMakeCache.txt"; then
    echo "== Configuring $build"
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUDO_WARNINGS_AS_ERRORS=ON \
        ${JUDO_CMAKE_OPTIONS:-}
fi
args=()
if (($# > 1)); then
    args=(--target "${@:2}")
    echo "== Building ${*:2} in $build ($jobs jobs)"
else
    echo "== Building everything in $build ($jobs jobs)"
fi
cmake --build "$build" -j "$jobs" "${args[@]}"
