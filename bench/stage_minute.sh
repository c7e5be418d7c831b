#!/usr/bin/env bash
# One whole minute of each stage under the console, no input: the wall time
# of the process (median of 7), and of the same process that only loads the
# stage, so the minute's own cost is the difference.
set -euo pipefail
build="${1:-build/release}"
game="$build/app/gohanpan"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Median wall time in ms of running the script on standard input 7 times.
median_ms() {
  local times=()
  for _ in 1 2 3 4 5 6 7; do
    rm -rf "$dir/data"
    local t0 t1
    t0=$(date +%s%N)
    printf '%b' "$1" | "$game" --headless --script - --data-dir "$dir/data" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 4p
}

stages=(GohanStage01 GohanStage02 GohanStage05 PanStage01)
for stage in "${stages[@]}"; do
  whole=$(median_ms "load $stage\nwait 0.1\ntap CanvasRule\nwait 63\n")
  bare=$(median_ms "load $stage\nwait 0.1\n")
  echo "$stage: one minute ${whole} ms in all, ${bare} ms to start and load, median of 7"
done
