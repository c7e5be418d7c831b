#!/usr/bin/env bash
# Last-boss stage 3, the lanes, as a player meets it: the frame's card,
# banner, clock, end, continue and back, the attack button and the swipe hint
# in five languages; with nobody playing, the first three marchers reach the
# line and end the stage 11 s after the tap with nothing scored; a swipe of
# more than 150 pixels changes lane, 150 does not, one press one lane.
source "$(dirname "$0")/noodle_lib.bash"
# The minute seen through: each second the front marcher of every lane is
# shot, lane 1, lane 0, lane 2, until 3 s before the end.
across() { printf '%s\n' "pointer down 540 900" "pointer move $((540 + $1)) 900" 'pointer up 540 900'; }
NOODLE_PLAY=$(for _ in $(seq 1 55); do
  printf '%s\n' 'tap AttackButton'; across -200; printf '%s\n' 'tap AttackButton'
  across 200; across 200; printf '%s\n' 'tap AttackButton'; across -200; printf '%s\n' 'wait 0.7'
done)
NOODLE_PLAY=$NOODLE_PLAY noodle_frame_checks BossExStage03 AttackButton=btn_attack SwipeHint=swipe_hint

out=$(printf '%s\n' 'field resultScore 99' 'load BossExStage03' 'wait 0.1' 'tap Rule' 'wait 10.8' 'scene' \
  'show lifes[0]' 'sounds' 'wait 0.4' 'scene' 'field resultScore' | nrun --seed 4)
[ "$(grep -m1 '^scene=' <<<"$out")" = "scene=BossExStage03" ] || fail "ended before 11 s: $out"
[ "$(nshown 'lifes\[0\]' "$out" | nfield active)" = true ] || fail "the last life went early: $out"
[ "$(heard 12 "$out")" = 2 ] || fail "not two marchers at the line by 10.8 s: $out"
went_to ResultScene_Ex "$(grep '^scene=' <<<"$out" | tail -n 1)" || fail "still playing at 11.2 s: $out"
grep -qx 'resultScore=0' <<<"$out" || fail "the result was not 0: $out"

# Swipes from the middle lane, each its own press.
swipe() { printf '%s\n' "pointer down 540 900" "pointer move $((540 + $1)) ${2:-900}" 'pointer up 0 0' 'show Player'; }
out=$( (printf '%s\n' 'load BossExStage03' 'wait 0.1' 'tap Rule' 'wait 2.1' 'show Player'
  swipe 150; swipe 151; swipe 400; swipe -151 1100; swipe -151 1000; swipe -600) | nrun --seed 4)
lane() { nshown Player "$out" "$1" | nfield x; }
[ "$(lane 2)" = "$(lane 1)" ] || fail "a 150-pixel swipe changed lane"
[ "$(lane 3)" = 840 ] || fail "a 151-pixel swipe did not go right: $(lane 3)"
[ "$(lane 4)" = 840 ] || fail "a right swipe at the right edge moved: $(lane 4)"
[ "$(lane 5)" = 840 ] || fail "a swipe more down than across changed lane: $(lane 5)"
[ "$(lane 6)" = 540 ] || fail "a 151-pixel left swipe did not go left: $(lane 6)"
[ "$(lane 7)" = 240 ] || fail "a long swipe went more than one lane, or none: $(lane 7)"
echo "last-boss stage 3: ok"
