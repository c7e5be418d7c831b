#!/usr/bin/env bash
# The result screen's judgement at every stage of both sides: one point under
# the lowest clearing score is a game over, the score itself a clear; a
# negative score is a game over; a stage outside 1 to 5 shows neither window.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }

# One result: the side, the stage, the score; prints which window shows (the
# game-over banner, then the score) and the play log it sent.
judge() {
  printf '%s\n' "field ismodegohan $1" "field selectStage $2" "field resultScore $3" \
    'load ResultScene' 'wait 0.1' 'show GameOverText' 'show ScoreText' 'events' | run ||
    fail "the script for $*"
}
expect() {  # side stage score gameover-banner score-shown event
  local out
  out=$(judge "$1" "$2" "$3")
  local got
  got="$(active "$(sed -n 1,2p <<<"$out")" | tr '\n' ' ')$(sed -n 3p <<<"$out")"
  [ "$got" = "$4 $5 events=$6" ] || fail "side gohan=$1 stage $2 score $3: '$got', wanted '$4 $5 events=$6'"
}

thresholds_gohan=(5 10 5 30 5)
thresholds_pan=(100 20 3 5 1)
for stage in 1 2 3 4 5; do
  t=${thresholds_gohan[stage - 1]}
  expect true "$stage" $((t - 1)) true false "play_gameover_gohan_0$stage"
  expect true "$stage" "$t" false true "play_clear_gohan_0$stage"
  t=${thresholds_pan[stage - 1]}
  expect false "$stage" $((t - 1)) true false "play_gameover_pan_0$stage"
  expect false "$stage" "$t" false true "play_clear_pan_0$stage"
done

# Nothing below zero clears, and it pays no item and opens nothing.
expect true 1 -1 true false play_gameover_gohan_01
expect false 5 -2147483648 true false play_gameover_pan_05
out=$(printf 'get CLEAR_G\nget CLEAR_P\nget G01_Item_4\nget P05_Item_4\n' | run)
[ "$out" = $'CLEAR_G=5\nCLEAR_P=5\nG01_Item_4=0\nP05_Item_4=0' ] || fail "after the clears: $out"

# Outside the side's five stages: neither window, no log, no counter.
for stage in 0 6 -3; do
  expect true "$stage" 500 false true ""
  out=$(judge true "$stage" 500 | sed -n 2p)
  grep -q '"text":""' <<<"$out" || fail "stage $stage showed a score: $out"
done
out=$(printf 'set CLEAR_G 2\nfield ismodegohan true\nfield selectStage 6\nfield resultScore 500\nload ResultScene\nwait 0.1\nget CLEAR_G\n' | run)
[ "$out" = "CLEAR_G=2" ] || fail "stage 6 moved the counter: $out"
echo "result thresholds: ok"
