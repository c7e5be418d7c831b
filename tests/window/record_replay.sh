#!/usr/bin/env bash
# A play in a real window (Xvfb, the mouse through xdotool) recorded with
# --record, then replayed headless in an empty folder: it ends in the same
# scene with the same game-state fields and save, and the screenshot the
# player took shows the same picture. A recording killed mid-play still
# replays to where it was.
set -u
game=$(realpath "$1")
png_diff=$(realpath "$2")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
[ -n "${KEEP:-}" ] && trap - EXIT && echo "kept $dir" >&2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# The window half runs inside one X server; the software renderer draws the
# window's frames, as the headless screen is drawn.
cat >"$dir/play.sh" <<'EOF_PLAY'
set -u
game="$1" dir="$2" mode="$3"
unset SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software
"$game" --data-dir "$dir/window" --lang 10 --seed 7 --record "$dir/play.gps" 2>"$dir/window.err" &
pid=$!
for _ in $(seq 100); do
  wid=$(xdotool search --name "Gohan & Pan" 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "no window" >&2; kill -9 $pid; exit 1; }
xdotool windowfocus --sync "$wid"
# Logical screen pixels to window pixels, through the letterbox.
at() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local s w h
  s=$(awk -v W="$WIDTH" -v H="$HEIGHT" 'BEGIN { s = W / 1080; if (H / 1920 < s) s = H / 1920; print s }')
  awk -v s="$s" -v W="$WIDTH" -v H="$HEIGHT" -v x="$1" -v y="$2" \
    'BEGIN { printf "%d %d", (W - 1080 * s) / 2 + x * s, (H - 1920 * s) / 2 + y * s }'
}
click() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; }
# The recording is written as the game plays, so it says when a screen is
# up (or a screenshot taken) however slowly a loaded machine runs.
await() {
  for _ in $(seq 600); do grep -q "^$1" "$dir/play.gps" 2>/dev/null && { sleep 0.5; return 0; }; sleep 0.1; done
  echo "never saw '$1'" >&2; kill -9 $pid; exit 1
}
await '# scene TitleScene'
click 290 1215                     # rice
await '# scene SelectStageScene'
click 540 870                      # stage 1
await '# scene GohanStage01'
click 540 960                      # the rule card
sleep 3.5
# A drag across the table, a press held, a tap shorter than a frame.
xdotool mousemove --window "$wid" $(at 300 1500) mousedown 1
for x in 380 460 540 620 700; do xdotool mousemove --window "$wid" $(at $x 1500); sleep 0.05; done
xdotool mouseup 1
xdotool mousemove --window "$wid" $(at 800 1400) mousedown 1; sleep 0.4; xdotool mouseup 1
xdotool mousedown 1 mouseup 1
# A narrower window: the letterbox moves, the logical pointer must not.
xdotool windowsize --sync "$wid" 700 1500
sleep 0.3
xdotool mousemove --window "$wid" $(at 200 1500) mousedown 1
for x in 300 400 500; do xdotool mousemove --window "$wid" $(at $x 1500); sleep 0.05; done
xdotool mouseup 1
sleep 1
if [ "$mode" = kill ]; then
  kill -KILL $pid
else
  xdotool key F12
  await 'screenshot '
  kill -TERM $pid
fi
wait $pid
exit 0
EOF_PLAY

# Replays the recording followed by QUERIES and prints their answers.
replay() {
  cp "$dir/play.gps" "$dir/replay.gps"
  printf '%s\n' "$@" >>"$dir/replay.gps"
  rm -rf "$dir/empty" && mkdir "$dir/empty"
  (cd "$dir/empty" && "$game" --headless --script "$dir/replay.gps" --data-dir "$dir/empty/data" \
    2>"$dir/replay.err") || fail "the replay failed: $(tail -3 "$dir/replay.err")"
}

# A player who has seen the opening and the title's welcome.
seen() {
  printf 'set LaunchApp 1\nset FIRST_POP 1\n' |
    "$game" --headless --script - --data-dir "$dir/window" 2>/dev/null || fail "cannot make the save"
}
seen
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$dir/play.sh" "$game" "$dir" shot ||
  fail "the window play failed: $(tail -3 "$dir/window.err")"
grep -q '^launch --seed 7 --lang 10 --screen 1080x1920 FIRST_POP=1 LaunchApp=1' "$dir/play.gps" ||
  fail "the recording does not state how it started: $(head -6 "$dir/play.gps")"
grep -q '^# scene GohanStage01$' "$dir/play.gps" || fail "the play never reached the stage"
grep -q '^pointer move' "$dir/play.gps" || fail "no drag was recorded"
grep -q '^# window 700x1500$' "$dir/play.gps" || fail "the resize was not noted"

# What the window held when the player took the screenshot.
state=$(sed -n 's/^# state //p' "$dir/play.gps" | tail -1)
save=$(sed -n 's/^# save //p' "$dir/play.gps" | tail -1)
[ -n "$state" ] || fail "no state was noted with the screenshot"
shot=$(sed -n 's/^screenshot //p' "$dir/play.gps" | tail -1)
queries=()
expected=""
for word in $state; do
  name=${word%%=*}
  if [ "$name" = scene ]; then queries+=(scene); else queries+=("field $name"); fi
  expected+="$word"$'\n'
done
for word in $save; do queries+=("get ${word%%=*}"); expected+="$word"$'\n'; done
got=$(replay "${queries[@]}")
[ "$got"$'\n' = "$expected" ] ||
  fail "the replay ended elsewhere: $(diff <(printf '%s' "$expected") <(printf '%s\n' "$got"))"
"$png_diff" "$dir/window/$shot" "$dir/empty/$shot" >"$dir/diff.txt" ||
  fail "the replay's screenshot is not the window's: $(cat "$dir/diff.txt")"

# Killed mid-play: the script up to then is whole and replays to the stage.
rm -rf "$dir/window" "$dir/play.gps"
seen
xvfb-run -a -s "-screen 0 1080x1920x24" bash "$dir/play.sh" "$game" "$dir" kill ||
  fail "the killed play failed: $(tail -3 "$dir/window.err")"
last=$(sed -n 's/^# scene //p' "$dir/play.gps" | tail -1)
got=$(replay scene)
[ "$got" = "scene=$last" ] || fail "the killed recording replayed to '$got', not $last"
exit 0
