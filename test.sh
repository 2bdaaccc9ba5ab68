#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build-test"
rm -rf "$build"
# Warnings are errors here: the build stays free of them.
JUDO_CMAKE_OPTIONS=-DJUDO_WARNINGS_AS_ERRORS=ON "$root/scripts/build.sh" "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
