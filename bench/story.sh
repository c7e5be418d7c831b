#!/usr/bin/env bash
# The rice story played whole under the console, as its script plays it:
# the wall time of the script, the game's start included (median of 5).
set -euo pipefail
build="${1:-build/release}"
script="$(dirname "$0")/../tests/e2e/story_rice.sh"
times=()
for _ in 1 2 3 4 5; do
  t0=$(date +%s%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash "$script" "$build/app/gohanpan" >/dev/null 2>&1
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
echo "rice story: ${median} ms from the splash to the title, median of 5 (${times[*]})"
