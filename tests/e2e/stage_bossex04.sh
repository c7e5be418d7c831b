#!/usr/bin/env bash
# Last-boss stage 4, the stones, as a player meets it: the frame's card,
# banner, clock, end, continue and back, the cover until play; a jump with no
# stone under Pan fails with effect 31, costs a life and brings Pan back to
# its start mat.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks BossExStage04

# The first stones leave the sides a second into play: at once nothing is under Pan.
out=$(printf '%s\n' 'load BossExStage04' 'wait 0.1' 'show Cover' 'tap Rule' 'wait 2.1' 'show Cover' 'sounds' \
  'tap JumpPad' 'wait 0.5' 'sounds' 'show NG' 'show lifes[2]' 'wait 2' 'show lifes[2]' 'show StartObj' \
  'show Player' | nrun --seed 4)
[ "$(nshown Cover "$out" 1 | nfield active)" = true ] || fail "no cover before play: $out"
[ "$(nshown Cover "$out" 2 | nfield active)" = false ] || fail "the cover stayed in play: $out"
[ "$(grep '^sounds=' <<<"$out" | tail -n 1)" = "sounds=se:11,se:31" ] || fail "the jump and miss sounds: $out"
[ "$(nshown NG "$out" | nfield active)" = true ] || fail "no fail face: $out"
[ "$(nshown 'lifes\[2\]' "$out" 1 | nfield active)" = true ] || fail "the life went before the fall ended: $out"
[ "$(nshown 'lifes\[2\]' "$out" 2 | nfield active)" = false ] || fail "the miss cost no life: $out"
[ "$(nshown StartObj "$out" | nfield active)" = true ] || fail "Pan is not back on its mat: $out"
[ "$(nshown Player "$out" | nfield y)" = 1640 ] || fail "Pan is not back on the floor: $out"
echo "last-boss stage 4: ok"
