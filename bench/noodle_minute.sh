#!/usr/bin/env bash
# One whole minute of each noodle-mode stage under the console, no input,
# from process start to exit: the rule card, the tap, the banner and the
# sixty seconds of play to the end. Wall time in ms, median of 5; the target
# is 300 ms. Stages still to be built are named and skipped.
source "$(dirname "$0")/process_lib.bash"

stages=(GohanExStage01 GohanExStage02 GohanExStage03 PanExStage01 PanExStage02 PanExStage03
  BossExStage01 BossExStage02 BossExStage03 BossExStage04)
for stage in "${stages[@]}"; do
  printf 'load %s\nwait 0.1\n' "$stage" |
    "$game" --headless --script - --data-dir "$dir/probe" >/dev/null 2>"$dir/err" || {
    cat "$dir/err" >&2
    exit 1
  }
  if grep -q "scene '$stage' does not exist" "$dir/err"; then
    echo "$stage: not built yet"
    continue
  fi
  whole=$(median_ms 5 "load $stage\nwait 0.1\ntap Rule\nwait 62.5\n")
  echo "$stage: one minute ${whole} ms from start to exit, median of 5 (target 300 ms)"
done
