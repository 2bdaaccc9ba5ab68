#!/usr/bin/env bash
# Installs what is missing, builds (reusing what run.sh or an earlier run
# built in build/) and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh"
build="$root/build"
"$root/scripts/build.sh" "$build"
export QT_QPA_PLATFORM=offscreen
cd "$build"
echo "== Running the tests"
ctest --output-on-failure -j "$(nproc)" --timeout 600
