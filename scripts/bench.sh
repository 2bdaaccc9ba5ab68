#!/usr/bin/env bash
# Builds and runs every benchmark, or those whose names are given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" "$root/build"
cd "$root/build/bench"
for b in ${@:-*_bench}; do
    [[ -x "$b" ]] && "./$b" --benchmark_counters_tabular=true
done
