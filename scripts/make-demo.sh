#!/usr/bin/env bash
# Prepares the demo folder under the build folder given and prints its path:
# a copy of the shipped system folder and an empty competition folder.
set -euo pipefail
build="$1"
demo="$build/demo"
mkdir -p "$demo/competition" "$demo/system"
if [[ -d "$build/data/system" ]]; then
    cp -n "$build/data/system/"* "$demo/system/" 2>/dev/null || true
fi
echo "$demo"
