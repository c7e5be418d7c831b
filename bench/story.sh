#!/usr/bin/env bash
# The rice and the bread story each played whole under the console, as their
# scripts play them: the wall time of a script, the game's start included
# (median of 5).
set -euo pipefail
build="${1:-build/release}"
for side in rice bread; do
  script="$(dirname "$0")/../tests/e2e/story_$side.sh"
  times=()
  for _ in 1 2 3 4 5; do
    t0=$(date +%s%N)
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash "$script" "$build/app/gohanpan" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
  echo "$side story: ${median} ms from the splash to the title, median of 5 (${times[*]})"
done
