#!/usr/bin/env bash
# Measures what the fuzz targets reach: builds every target's replay program
# with clang's source coverage (in build-cov/), runs each over its inputs and
# reports, per source file named, the functions run out of the functions in
# it and the lines run in percent.
#
#   scripts/fuzz-coverage.sh FILES [INPUTS]
#
# FILES lists source files, one a line, relative to the repository. INPUTS is
# a folder holding one folder of inputs per target (default: each target's
# corpus/ and regressions/ with build-fuzz/corpus/<target>/, the inputs a
# fuzz run found). The report goes to standard output; the profile stays in
# build-cov/coverage/ for llvm-cov show.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
files="$(realpath "$1")"
inputs="${2:-}"
build="$root/build-cov"
flags="-fprofile-instr-generate -fcoverage-mapping"
if [[ ! -f "$build/build.ninja" ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate
fi
mapfile -t targets < <(cd "$root/fuzz" && ls -d */ | tr -d / | while read -r t; do
    [[ -f "$t/${t}_fuzz.cpp" ]] && echo "$t"; done)
cmake --build "$build" -j "${JUDO_JOBS:-4}" --target "${targets[@]/%/_replay}"

out="$build/coverage"
rm -rf "$out"
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
objects=()
for t in "${targets[@]}"; do
    if [[ -n "$inputs" ]]; then
        sources=("$inputs/$t")
    else
        sources=("$root/fuzz/$t/corpus" "$root/fuzz/$t/regressions" "$root/build-fuzz/corpus/$t")
    fi
    present=()
    for s in "${sources[@]}"; do [[ -d "$s" ]] && present+=("$s"); done
    ((${#present[@]})) || continue
    LLVM_PROFILE_FILE="$out/$t.profraw" "$build/fuzz/${t}_replay" "${present[@]}" >"$out/$t.log" 2>&1 ||
        echo "$t: replay failed (see $out/$t.log)" >&2
    objects+=(-object "$build/fuzz/${t}_replay")
done
llvm-profdata merge -sparse "$out"/*.profraw -o "$out/all.profdata"
mapfile -t sources < <(grep -v '^\s*$' "$files" | sed "s|^|$root/|")
llvm-cov report -instr-profile="$out/all.profdata" "${objects[@]:1}" "${sources[@]}" >"$out/report.txt"
printf '%-58s %9s %7s\n' file functions lines
llvm-cov export -summary-only -instr-profile="$out/all.profdata" "${objects[@]:1}" "${sources[@]}" |
    python3 -c '
import json, sys
root = sys.argv[1] + "/"
for f in sorted(json.load(sys.stdin)["data"][0]["files"], key=lambda f: f["filename"]):
    s = f["summary"]
    print("%-58s %4d/%-4d %6.1f%%" % (f["filename"].replace(root, ""), s["functions"]["covered"],
          s["functions"]["count"], s["lines"]["percent"]))' "$root"
for s in "${sources[@]}"; do
    grep -q "${s#$root/}" "$out/report.txt" || printf '%-58s %9s\n' "${s#$root/}" "not built"
done
