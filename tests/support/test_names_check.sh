#!/usr/bin/env bash
# Every test's name is readable and the same on every run. A parameter
# without a printer shows in its test's name as the bytes of its object, or
# as an address (a pointer, a function), so the name changes from one run to
# the next and from the French pass to the English one; with the address
# randomisation off, two runs give the same addresses all the same, so an
# address fails here whatever it is. Run by CTest as a test of its own:
#
#   test_names_check.sh <ctest> <build folder> <test executable>...
#
# Each executable lists its tests twice, the second time in English as the
# English pass starts: the two listings must be the same and show no bytes.
# CTest's own list, the names discovered at build time, must show no bytes
# either, and every English pass's name must be a French pass's name
# followed by "/GBR".
set -uo pipefail
ctest="$1"
build="$2"
shift 2
failed=0
fail() {
    echo "$*"
    failed=1
}

for executable in "$@"; do
    name="$(basename "$executable")"
    if ! french="$(env -u JUDO_TEST_LANGUAGE QT_QPA_PLATFORM=offscreen "$executable" --gtest_list_tests)" ||
        ! english="$(env JUDO_TEST_LANGUAGE=GBR QT_QPA_PLATFORM=offscreen "$executable" --gtest_list_tests)"; then
        fail "$name: its tests cannot be listed"
        continue
    fi
    if [[ "$french" != "$english" ]]; then
        fail "$name names tests differently from one run to the next:"
        diff <(echo "$french") <(echo "$english") | head -n 6
    fi
    if unprinted="$(grep -E "byte object|GetParam\(\) = .*0x[0-9a-fA-F]{4,}" <<<"$french")"; then
        fail "$name: parameters without a printer:"
        head -n 10 <<<"$unprinted"
    fi
done

if ! listed="$(cd "$build" && "$ctest" -N)"; then
    fail "ctest -N failed in $build"
fi
names="$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listed")"
if unprinted="$(grep -E "byte object|GetParam|0x[0-9a-fA-F]{4,}" <<<"$names")"; then
    fail "ctest: names with parameters without a printer, or with what GoogleTest prints of them:"
    head -n 10 <<<"$unprinted"
fi
if alone="$(comm -23 <(sed -n 's|/GBR$||p' <<<"$names" | LC_ALL=C sort) <(LC_ALL=C sort <<<"$names") | grep .)"; then
    fail "ctest: English passes without a French pass of the same name:"
    head -n 10 <<<"$alone"
fi

if ((failed)); then
    exit 1
fi
echo "$(grep -c . <<<"$names") test names, each readable and the same on every run"
