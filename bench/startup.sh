#!/usr/bin/env bash
# Start-up of a lesson against a bare window of the same size: the time from starting the
# program to its first painted window, and its memory then, median of RUNS starts each.
# usage: bench/startup.sh [RUNS] [LESSON]      (default 20, commandbuttonlesson)
# Runs on a virtual X screen (xvfb-run); QT_QPA_PLATFORM=offscreen runs without one.
# BUILD_DIR picks the build (default build/, as made by scripts/test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
lesson=${2:-commandbuttonlesson}
build=${BUILD_DIR:-$root/build}

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
if [ "$QT_QPA_PLATFORM" = xcb ] && [ -z "${STARTUP_BENCH_ON_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "needs xvfb-run: apt-get install -y xvfb xauth" >&2; exit 2; }
    STARTUP_BENCH_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$0" "$@"
fi
[ "$QT_QPA_PLATFORM" = offscreen ] && export QT_QPA_FONTDIR=/usr/share/fonts
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

bare=$build/bench/bench_bare_window
prog=$build/bin/$lesson
[ -x "$bare" ] && [ -x "$prog" ] || { echo "build first: cmake --build $build" >&2; exit 2; }

out=$(mktemp)
trap 'rm -f "$out" "$out.bare" "$out.lesson"' EXIT
# One start: prints "ms rss_kB hwm_kB", the time measured from just before the start to the
# wall-clock stamp that the probe prints when its window is painted.
start() {
    local t0=${EPOCHREALTIME/./}
    LD_PRELOAD=$build/bench/libstartup_probe.so "$1" >"$out" 2>/dev/null
    grep -q '^shown' "$out" || { echo "$1 did not report its window" >&2; exit 1; }
    awk -v t0="$t0" '/^shown/ { for (i = 2; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
                                printf "%.1f %s %s\n", (f["wall_us"] - t0) / 1000, f["VmRSS_kB"], f["VmHWM_kB"] }' "$out"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start "$bare" >/dev/null; start "$prog" >/dev/null   # warm the file cache
: >"$out.bare"; : >"$out.lesson"
for _ in $(seq "$runs"); do
    start "$bare" >>"$out.bare"
    start "$prog" >>"$out.lesson"
done

col() { awk -v c="$2" '{ print $c }' "$1" | median; }
printf 'platform %s, median of %s starts each\n' "$QT_QPA_PLATFORM" "$runs"
printf '%-22s %10s %12s %12s\n' program shown_ms VmRSS_kB VmHWM_kB
for p in bare lesson; do
    name=$([ $p = bare ] && echo bench_bare_window || echo "$lesson")
    printf '%-22s %10s %12s %12s\n' "$name" "$(col "$out.$p" 1)" "$(col "$out.$p" 2)" "$(col "$out.$p" 3)"
done
for c in 1 2 3; do r[$c]=$(awk -v a="$(col "$out.lesson" $c)" -v b="$(col "$out.bare" $c)" 'BEGIN { printf "%.2f", a / b }'); done
printf '%-22s %10s %12s %12s\n' "ratio lesson/bare" "${r[1]}" "${r[2]}" "${r[3]}"
