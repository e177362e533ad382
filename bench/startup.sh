#!/usr/bin/env bash
# Start-up of lessons against a bare window of the same size: the time from starting the program
# to its first painted window, and its memory then. The programs take turns; medians of RUNS starts,
# and of the ratios to the bare window within each round.
# usage: bench/startup.sh [RUNS] [LESSON...]      (default: 20, every lesson)
# BUILD_DIR picks the build (default build/, as made by scripts/test).
source "$(dirname "$0")/../scripts/setup.sh"
[ -n "${ON_TEST_DESKTOP:-}" ] || exec "$PROJECT_ROOT/tests/desktop/on-desktop" "$0" "$@"
build=${BUILD_DIR:-$PROJECT_ROOT/build}
runs=${1:-20}
lessons=${*:2}
programs=("$build/bench/bench_bare_window")
for lesson in ${lessons:-$(lesson_names)}; do
    programs+=("$build/bin/$lesson")
done

# One start: prints "ms resident_kB peak_kB", the time from just before the start to the wall-clock
# stamp that the probe prints when the window is painted.
start() {
    local t0=${EPOCHREALTIME/./}
    LD_PRELOAD=$build/bench/libstartup_probe.so "$1" >"$HOME/report"
    awk -F '[ =]' -v t0="$t0" '/^shown/ { print ($3 - t0) / 1000, $5, $7; seen = 1 } END { exit !seen }' "$HOME/report"
}

# median PROGRAM COLUMN
median() { cut -d ' ' -f "$2" "$HOME/${1##*/}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# ratio PROGRAM COLUMN: the median, over the rounds, of the program's value over the bare window's in
# the same round, so that a machine that is slower for a while slows both sides of each ratio.
ratio() {
    paste -d ' ' <(cut -d ' ' -f "$2" "$HOME/${1##*/}") <(cut -d ' ' -f "$2" "$HOME/${programs[0]##*/}") |
        awk '{ print $1 / $2 }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

for program in "${programs[@]}"; do
    start "$program" >/dev/null # warms the file cache
done
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        start "$program" >>"$HOME/${program##*/}"
    done
done

for program in "${programs[@]}"; do
    echo "${program##*/}" "$(median "$program" 1)" "$(ratio "$program" 1)" "$(median "$program" 2)" \
        "$(ratio "$program" 2)" "$(median "$program" 3)"
done | awk 'NR == 1 { printf "%-20s %8s %6s %12s %6s %8s\n", "program", "ms", "ratio", "resident kB", "ratio", "peak kB" }
            { printf "%-20s %8.1f %6.2f %12d %6.2f %8d\n", $1, $2, $3, $4, $5, $6 }'
