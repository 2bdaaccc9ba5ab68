#!/usr/bin/env bash
# Start-up of the three programs on the demo competition, under a virtual X
# server: the time from exec to the program's first window on screen, and its
# peak memory (VmHWM) then and one second later. Goal: under 0.3 s and under
# 80 MB. The processor time the program used up to its window is printed
# too: a loaded machine swells the time to the window, not that. Each program
# is started RUNS times (default 5); the first start may read the libraries
# from the disk, the others from its cache.
#
#   bench/startup.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
build="$root/build"

# The programs show on the virtual X server, whatever platform the shell
# names for the tests (offscreen).
unset QT_QPA_PLATFORM
if [[ -z "${JUDO_STARTUP_UNDER_XVFB:-}" ]]; then
    "$root/scripts/build.sh" "$build" system_folder make_demo enrolda tableau imprevo >&2
    demo="$("$root/scripts/make-demo.sh" "$build")"
    export JUDO_STARTUP_UNDER_XVFB="$demo"
    exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$runs"
fi

demo="$JUDO_STARTUP_UNDER_XVFB"
export JUDO_SYSTEM_DIR="$demo/system"
# Imprevo keeps its settings per user: a scratch home keeps the runs alike and
# the user's own settings out of them.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config"
cd "$demo/competition"

peak_kb() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
# User and system time of a process, in milliseconds.
ticks_per_s=$(getconf CLK_TCK)
cpu_ms() { awk -v hz="$ticks_per_s" '{ sub(/.*\) /, ""); print int(($12 + $13) * 1000 / hz) }' "/proc/$1/stat"; }

printf '%-8s %4s %12s %14s %16s %16s\n' program run first_window cpu_at_window peak_at_window peak_after_1s
for program in enrolda tableau imprevo; do
    binary="$build/$program/$program"
    for ((run = 1; run <= runs; run++)); do
        # The first top-level window mapped on the display is the program's:
        # the server tells it (MapNotify on the root window) as it happens,
        # so the figure does not depend on how often this loop looks.
        shown_at="$scratch/shown"
        rm -f "$shown_at"
        (
            exec 3< <(exec stdbuf -oL xev -root -event substructure)
            xev=$!
            grep -m1 -q '^MapNotify' <&3 && date +%s%N >"$shown_at"
            kill "$xev" 2>/dev/null
        ) &
        watcher=$!
        sleep 0.3  # xev listens before the program starts
        start=$(date +%s%N)
        "$binary" >/dev/null 2>&1 &
        pid=$!
        while [[ ! -s "$shown_at" ]]; do
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "$program ended before showing a window" >&2
                exit 1
            fi
            sleep 0.005
        done
        shown=$(cat "$shown_at")
        at_window=$(peak_kb "$pid")
        cpu=$(cpu_ms "$pid")
        sleep 1
        after=$(peak_kb "$pid")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        wait "$watcher" 2>/dev/null || true
        printf '%-8s %4d %9d ms %11d ms %13d MB %13d MB\n' "$program" "$run" $(((shown - start) / 1000000)) \
            "$cpu" $((at_window / 1024)) $((after / 1024))
    done
done
echo "load: $(uptime | sed 's/.*load average/load average/')"
