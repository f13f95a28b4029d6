#!/usr/bin/env bash
# Start-up of Chromaset beside a bare Qt window with a menu bar (bench/barewindow.cpp), launched
# alternately under Xvfb: the median time from launch to a visible window and the median peak
# memory of each, and their ratios. Run it on a quiet machine.
# Usage: bench/startup.sh [build directory] [launches of each, 7 by default]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${2:-7}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi
cmake --build "$build" --target chromaset bench_barewindow >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A data directory as a first start leaves it: the shipped files, and fonts.crs as repaired.
cp -r data "$work/data"
printf '0,#TRUE#\r\n' >"$work/data/fonts.crs"

# Launches the command; prints the milliseconds until its window is visible and its peak memory
# in kilobytes, then ends it.
launch() {
    local start end pid child
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1 &
    pid=$!
    child=""
    while [ -z "$child" ]; do child=$(pgrep -P "$pid" || true); done
    until xdotool search --onlyvisible --pid "$child" >/dev/null 2>&1; do :; done
    end=$(date +%s%N)
    sleep 0.3 # the peak memory of the first paint too
    kill "$child"
    wait "$pid" || true
    echo "$(((end - start) / 1000000)) $(tail -1 "$work/rss")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$work/program"
: >"$work/bare"
for ((i = 0; i < runs; ++i)); do
    launch "$build/chromaset" --data-dir "$work/data" >>"$work/program"
    launch "$build/bench/bench_barewindow" >>"$work/bare"
done
program_ms=$(cut -d' ' -f1 "$work/program" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
program_kb=$(cut -d' ' -f2 "$work/program" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
echo "launches: $runs of each, alternating"
echo "to a visible window (ms): Chromaset $(tr '\n' ' ' <"$work/program" | awk '{for (i = 1; i <= NF; i += 2) printf "%s ", $i}')"
echo "                          bare Qt   $(tr '\n' ' ' <"$work/bare" | awk '{for (i = 1; i <= NF; i += 2) printf "%s ", $i}')"
awk -v p="$program_ms" -v b="$bare_ms" -v pm="$program_kb" -v bm="$bare_kb" 'BEGIN {
    printf "median to a visible window: Chromaset %d ms, bare Qt %d ms, ratio %.2f\n", p, b, p / b
    printf "median peak memory:         Chromaset %.1f MB, bare Qt %.1f MB, ratio %.2f\n", pm / 1024, bm / 1024, pm / bm
}'
