#!/usr/bin/env bash
# One whole minute of each stage under the console, no input: the wall time
# of the process (median of 7), and of the same process that only loads the
# stage, so the minute's own cost is the difference.
source "$(dirname "$0")/process_lib.bash"

stages=(GohanStage01 GohanStage02 GohanStage03 GohanStage04 GohanStage05
  PanStage01 PanStage02 PanStage03 PanStage04 PanStage05)
for stage in "${stages[@]}"; do
  if ! printf 'load %s\nwait 0.1\ntap CanvasRule\n' "$stage" |
    "$game" --headless --script - --data-dir "$dir/probe" >/dev/null 2>"$dir/err"; then
    grep -q "scene '$stage' does not exist" "$dir/err" || { cat "$dir/err" >&2; exit 1; }
    echo "$stage: not built yet"
    continue
  fi
  whole=$(median_ms 7 "load $stage\nwait 0.1\ntap CanvasRule\nwait 63\n")
  bare=$(median_ms 7 "load $stage\nwait 0.1\n")
  echo "$stage: one minute ${whole} ms in all, ${bare} ms to start and load, median of 7"
done
