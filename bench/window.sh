#!/usr/bin/env bash
# The game in a real window (Xvfb, 1080x1920, the mouse through xdotool), as
# a player's machine without a GPU runs it: CPU while the title, the stage
# select and a rule card sit idle for 10 s; the CPU of each frame on the
# title and three stages (p50 and p99 of the frames that drew, all of them
# and in play only); peak
# resident memory on the title and in a stage; process start to the splash's
# first frame and a load of the title to its first frame. Medians of 5 runs.
# RENDERER=software|accelerated forces the renderer; RUNS sets the number of runs.
source "$(dirname "$0")/process_lib.bash"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null ||
  { echo "window: xvfb-run or xdotool missing (scripts/setup installs them), skipped"; exit 0; }
runs="${RUNS:-5}"
idle=10 play=6

# A returning player: the opening seen, the welcome read, stages 1 to 4 open.
printf 'set LaunchApp 1\nset FIRST_POP 1\nset CLEAR_G 3\nset CLEAR_P 3\n' |
  "$game" --headless --script - --data-dir "$dir/save" >/dev/null 2>&1

cat >"$dir/run.sh" <<'EOF_RUN'
set -euo pipefail
game="$1" data="$2" out="$3" idle="$4" play="$5" side="$6" stage="$7"
unset SDL_VIDEODRIVER
flags=()
[ -n "${RENDERER:-}" ] && flags=(--renderer "$RENDERER")
start=$(date +%s%N)
"$game" --data-dir "$data" --timings "$out.timings" "${flags[@]}" 2>"$out.err" &
pid=$!
echo "$((start / 1000000))" >"$out.start"
# Asking the X server for the window while the game starts would slow its
# start; the timings say when the first frame is up.
for _ in $(seq 200); do
  grep -qs '^shown SplashScene' "$out.timings" && break
  sleep 0.02
done
for _ in $(seq 100); do
  wid=$(xdotool search --name "Gohan & Pan" 2>/dev/null | head -1) && [ -n "$wid" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$wid"
at() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  awk -v W="$WIDTH" -v H="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = W / 1080; if (H / 1920 < s) s = H / 1920
    printf "%d %d", (W - 1080 * s) / 2 + x * s, (H - 1920 * s) / 2 + y * s }'
}
click() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; }
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# CPU of the process over `idle` seconds, in per cent of one core.
idle_cpu() {
  local a b
  a=$(ticks); sleep "$idle"; b=$(ticks)
  echo "idle $1 $(awk -v t=$((b - a)) -v s="$idle" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t * 100 / hz / s }')" >>"$out"
}
peak() { echo "peak $1 $(awk '/VmHWM/ { print $2 / 1024 }' "/proc/$pid/status")" >>"$out"; }
mark() { echo "mark $1 $(($(date +%s%N) / 1000000))" >>"$out"; }
sleep 2                                      # the splash hands over to the title
mark title; idle_cpu title; peak title
click "$side" 1215; sleep 1.5                # a side's stage select
idle_cpu select
click 540 $((870 + 160 * (stage - 1))); sleep 1.5   # the stage's rule card
idle_cpu rule
click 540 960; sleep 3.5                     # the rule card goes, the stage starts
mark play
end=$((SECONDS + play)) x=200
while [ $SECONDS -lt $end ]; do
  xdotool mousemove --window "$wid" $(at $x 1500) mousedown 1
  for _ in 1 2 3 4 5 6; do
    x=$(((x + 97) % 900 + 90))
    xdotool mousemove --window "$wid" $(at $x 1500)
    sleep 0.03
  done
  xdotool mouseup 1
done
mark end; peak stage
kill -TERM $pid
wait $pid || true
EOF_RUN

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "-" }'; }
# The p-th percentile of the CPU of the drawn frames of a scene, from the
# wall-clock millisecond `from` on.
percentile() {
  awk -v s="$2" -v from="${4:-0}" '$1 == "frame" && $2 == s && $4 == 1 && $5 >= from { print $3 }' "$1" |
    sort -n |
    awk -v p="$3" '{ v[NR] = $1 } END { if (!NR) exit; i = int(NR * p / 100 + 0.999); print v[i < 1 ? 1 : i] }'
}

for r in $(seq "$runs"); do
  for case in "gohan 290 3 GohanStage03" "pan 790 3 PanStage03" "gohan4 290 4 GohanStage04"; do
    set -- $case
    rm -rf "$dir/data" && cp -r "$dir/save" "$dir/data"
    out="$dir/$1.$r"
    xvfb-run -a -s "-screen 0 1080x1920x24" bash "$dir/run.sh" "$game" "$dir/data" "$out" \
      "$idle" "$play" "$2" "$3"
    echo "scene $4" >>"$out"
  done
done

report() { printf '%-44s %s\n' "$1" "$2"; }
echo "renderer: $(grep -ho 'renderer: [a-z]*' "$dir"/gohan.1.err | head -1 | cut -d' ' -f2)"
for what in title select rule; do
  report "idle CPU, $what (% of a core)" "$(cat "$dir"/gohan.*[0-9] | awk -v w="$what" '$1 == "idle" && $2 == w { print $3 }' | median)"
done
# Every drawn frame of the screen, its first (the one that builds it) too;
# then in play only: the title once it stands (the player's tap on it and
# the frames it starts), a stage from the start of play to the end of the run.
for case in "gohan TitleScene" "gohan GohanStage03" "pan PanStage03" "gohan4 GohanStage04"; do
  set -- $case
  for p in 50 99; do
    vals=$(for f in "$dir"/$1.*[0-9]; do percentile "$f.timings" "$2" "$p"; done | median)
    report "frame CPU p$p, $2 (ms)" "$vals"
  done
done
for case in "gohan TitleScene title" "gohan GohanStage03 play" "pan PanStage03 play" \
  "gohan4 GohanStage04 play"; do
  set -- $case
  for p in 50 99; do
    vals=$(for f in "$dir"/$1.*[0-9]; do
      percentile "$f.timings" "$2" "$p" "$(awk -v m="$3" '$1 == "mark" && $2 == m { print $3 }' "$f")"
    done | median)
    report "frame CPU p$p in play, $2 (ms)" "$vals"
  done
done
report "peak resident, title (MiB)" "$(cat "$dir"/*.*[0-9] | awk '$1 == "peak" && $2 == "title" { print $3 }' | median)"
report "peak resident, stage (MiB)" "$(cat "$dir"/*.*[0-9] | awk '$1 == "peak" && $2 == "stage" { print $3 }' | median)"
report "start to the splash's first frame (ms)" "$(for f in "$dir"/*.*[0-9]; do
  awk -v t0="$(cat "$f.start")" '$1 == "shown" && $2 == "SplashScene" { printf "%d\n", $3 - t0; exit }' "$f.timings"; done | median)"
report "title load to its first frame (ms)" "$(for f in "$dir"/*.*[0-9]; do
  awk '$1 == "load" && $2 == "TitleScene" { l = $3 } $1 == "shown" && $2 == "TitleScene" { printf "%d\n", $3 - l; exit }' "$f.timings"; done | median)"
