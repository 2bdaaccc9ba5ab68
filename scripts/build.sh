#!/usr/bin/env bash
# Configures (when needed) and builds the project into the folder given, "build"
# by default: every target, or only the targets named after the folder (and
# what they need). JUDO_CMAKE_OPTIONS adds options to a first configuration.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
if [[ ! -f "$build/build.ninja" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${JUDO_CMAKE_OPTIONS:-}
fi
args=()
(($# > 1)) && args=(--target "${@:2}")
cmake --build "$build" -j "$(nproc)" "${args[@]}"
