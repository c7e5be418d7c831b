#!/usr/bin/env bash
# Pasta stage 1, the conveyor, as a player meets it: the frame's card,
# banner, clock, end, continue and back; a shot at the slot waiting under the
# aim scores its two pictures and shows the firing player for 0.6 s, and a
# shot when the last slot has slid past the aim does nothing at all.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks PanExStage01 FireButton=fire

# Play starts 2 s after the tap on the card; the first pass ends 4 s later.
out=$(printf '%s\n' 'load PanExStage01' 'wait 0.1' 'tap Rule' 'wait 2.1' 'show score_txt' \
  'tap FireButton' 'wait 0.15' 'show Pan2' 'show Pan1' 'wait 0.6' 'show Pan2' 'show Pan1' \
  'show score_txt' 'wait 3.1' 'show score_txt' 'tap FireButton' 'wait 0.2' 'show Pan2' \
  'show score_txt' | nrun --seed 7)
[ "$(nshown score_txt "$out" 1 | nfield text)" = 000 ] || fail "a score before the first shot"
[ "$(nshown Pan2 "$out" 1 | nfield active)" = true ] || fail "no firing picture: $out"
[ "$(nshown Pan1 "$out" 1 | nfield active)" = false ] || fail "the rest picture stayed"
[ "$(nshown Pan2 "$out" 2 | nfield active)" = false ] || fail "the firing picture stayed"
[ "$(nshown Pan1 "$out" 2 | nfield active)" = true ] || fail "the rest picture did not come back"
first=$(as_number "$(nshown score_txt "$out" 2 | nfield text)")
case $first in -20 | -17 | -15 | -7 | -5 | 0 | 6 | 8 | 10 | 13 | 15 | 20) ;;
  *) fail "a shot at one slot scored $first" ;;
esac
[ "$(nshown score_txt "$out" 3 | nfield text)" = "$(nshown score_txt "$out" 4 | nfield text)" ] ||
  fail "a shot with no slot under the aim scored: $out"
[ "$(nshown Pan2 "$out" 2 | nfield active)" = false ] || fail "a shot at nothing showed the firing picture"
echo "pasta stage 1: ok"
