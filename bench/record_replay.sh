#!/usr/bin/env bash
# Three minutes of busy play recorded in a real window (Xvfb, the mouse moving
# all the time in rice stage 1), then replayed headless: the recording's size
# per minute and how much faster than the play its replay runs (median of 5).
set -euo pipefail
build="${1:-build/release}"
game=$(realpath "$build/app/gohanpan")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
command -v xvfb-run >/dev/null || { echo "record_replay: xvfb-run missing, skipped"; exit 0; }
seconds=180  # a few minutes, as a report would carry

printf 'set LaunchApp 1\nset FIRST_POP 1\n' |
  "$game" --headless --script - --data-dir "$dir/window" >/dev/null 2>&1
cat >"$dir/play.sh" <<'EOF_PLAY'
game="$1" dir="$2" seconds="$3"
unset SDL_VIDEODRIVER
SDL_RENDER_DRIVER=software "$game" --data-dir "$dir/window" --record "$dir/play.gps" 2>/dev/null &
pid=$!
sleep 2
wid=$(xdotool search --name "Gohan & Pan" | head -1)
xdotool windowfocus --sync "$wid"
eval "$(xdotool getwindowgeometry --shell "$wid")"
click() { xdotool mousemove --window "$wid" $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 1920)) click 1; }
click 290 1215; sleep 1; click 540 870; sleep 1; click 540 960; sleep 3
end=$((SECONDS + seconds))
x=200
while [ $SECONDS -lt $end ]; do
  xdotool mousemove --window "$wid" $((x * WIDTH / 1080)) $((1500 * HEIGHT / 1920)) mousedown 1
  for _ in 1 2 3 4 5 6 7 8; do
    x=$(((x + 97) % 900 + 90))
    xdotool mousemove --window "$wid" $((x * WIDTH / 1080)) $((1500 * HEIGHT / 1920))
    sleep 0.03
  done
  xdotool mouseup 1
done
kill -TERM $pid
wait $pid
EOF_PLAY
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$dir/play.sh" "$game" "$dir" "$seconds"

frames=$(awk '/^wait / { f += $2 * 60 } /^pointer / { f++ } END { printf "%d", f + 0.5 }' "$dir/play.gps")
bytes=$(stat -c %s "$dir/play.gps")
times=()
for _ in 1 2 3 4 5; do
  rm -rf "$dir/replay"
  t0=$(date +%s%N)
  "$game" --headless --script "$dir/play.gps" --data-dir "$dir/replay" >/dev/null 2>&1
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
done
ms=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p)
awk -v f="$frames" -v b="$bytes" -v ms="$ms" -v lines="$(wc -l <"$dir/play.gps")" 'BEGIN {
  played = f / 60
  printf "recorded %.1f s of play in %d lines, %.1f KiB a minute; replayed in %d ms (median of 5), %.0f times faster than played\n",
    played, lines, b / 1024 / (played / 60), ms, played * 1000 / ms
}'
