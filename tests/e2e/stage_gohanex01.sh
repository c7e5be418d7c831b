#!/usr/bin/env bash
# Ramen stage 1, the ladder lottery, as a player meets it: the frame's card,
# banner, clock, end, continue and back; a winning rung and its five points;
# a rung tapped during the banner turning chosen and nothing more.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks GohanExStage01 infotxt=info

# Seed 3 deals pattern 1, the bowl on the middle line and the fish on the
# right: the red rung of row 2 wins. Tapped during the banner it only turns.
out=$(printf '%s\n' 'load GohanExStage01' 'wait 0.1' 'tap Rule' 'wait 0.5' 'tap right_lines[2]' \
  'show right_lines[2]' 'show left_lines[3]' 'wait 2' 'show left_lines[3]' 'show gohan[1]' \
  'sounds' 'tap right_lines[2]' 'wait 0.5' 'show left_lines[3]' 'show infotxt' 'wait 2.5' 'sounds' \
  'show score_txt' 'show lifes[2]' | nrun --seed 3)
[ "$(nshown 'right_lines\[2\]' "$out" | nfield picture)" = rung_select ] || fail "the banner tap: $out"
[ "$(nshown 'left_lines\[3\]' "$out" 2 | nfield active)" = true ] || fail "the banner tap chose: $out"
[ "$(nshown 'gohan\[1\]' "$out" | nfield y)" = 490 ] || fail "the bowl moved before play: $out"
[ "$(nshown 'left_lines\[3\]' "$out" 3 | nfield active)" = false ] || fail "other red rungs stayed: $out"
[ "$(nshown infotxt "$out" | nfield active)" = false ] || fail "the hint stayed: $out"
[ "$(grep '^sounds=' <<<"$out" | tail -n 1)" = "sounds=se:32" ] || fail "the fish's sound: $out"
[ "$(nshown score_txt "$out" | nfield text)" = 005 ] || fail "the fish did not score: $out"
[ "$(nshown 'lifes\[2\]' "$out" | nfield active)" = true ] || fail "a life went on a win: $out"
echo "ramen stage 1: ok"
