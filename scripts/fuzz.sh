#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the sanitizers
# (in build-fuzz/) and runs TARGET, or every target in turn, for SECONDS each
# (default 60). New inputs that reach more code go into build-fuzz/corpus/;
# an input that breaks a target is written into fuzz/<target>/regressions/,
# to be kept in the repository once the fault is mended.
#
#   scripts/fuzz.sh                   every target, 60 s each
#   scripts/fuzz.sh dbf_table 600     one target, ten minutes
#   scripts/fuzz.sh all 300           every target, five minutes each
#   FUZZ_JOBS=3 scripts/fuzz.sh ...   build parallelism (default 3)
#   FUZZ_PARALLEL=3 scripts/fuzz.sh   targets run at once (default 1); each
#                                     writes build-fuzz/logs/<target>.log and
#                                     the run ends with each target's count
#                                     of executions, inputs a second and
#                                     what it found
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-}"
seconds="${2:-60}"
build="$root/build-fuzz"

if ! command -v clang++ >/dev/null; then
    echo "clang++ is missing: run scripts/install-deps.sh" >&2
    exit 1
fi
if [[ ! -f "$build/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUDO_FUZZ=ON
fi

if [[ -n "$target" && "$target" != all ]]; then
    targets=("$target")
else
    mapfile -t targets < <(cd "$root/fuzz" && ls -d */ | tr -d / | while read -r t; do
        [[ -f "$t/${t}_fuzz.cpp" ]] && echo "$t"; done)
fi
cmake --build "$build" -j "${FUZZ_JOBS:-3}" --target "${targets[@]/%/_fuzz}"

# Qt keeps a few objects for the life of the process; they are not leaks of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
run_target() {
    local t="$1"
    local seeds="$root/fuzz/$t/corpus"
    local regressions="$root/fuzz/$t/regressions"
    local work="$build/corpus/$t"
    mkdir -p "$work" "$regressions"
    echo "== $t: $seconds s"
    "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$regressions/" "$work" "$seeds" "$regressions"
}

parallel="${FUZZ_PARALLEL:-1}"
if ((parallel <= 1)); then
    for t in "${targets[@]}"; do
        run_target "$t"
    done
    exit 0
fi

logs="$build/logs"
mkdir -p "$logs"
status=0
running=0
for t in "${targets[@]}"; do
    if ((running >= parallel)); then
        wait -n || status=1
        running=$((running - 1))
    fi
    run_target "$t" >"$logs/$t.log" 2>&1 &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || status=1
    running=$((running - 1))
done
for t in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || true)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || true)
    found=$(grep -c -E '^(==[0-9]+==ERROR|.*property broken|SUMMARY: )' "$logs/$t.log" || true)
    echo "$t: ${runs:-?} executions, ${rate:-?} a second, ${found} findings (log: $logs/$t.log)"
done
exit "$status"
