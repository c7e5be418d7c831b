#!/usr/bin/env bash
# Pasta stage 3, the fruit tree, as a player meets it: the frame's card,
# banner, clock, end, continue and back; the tree covered until play; a
# tapped fruit falls and is gone a second later, a second tap on it doing
# nothing, and it hangs again in its place 5 s after it was gone.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks PanExStage03

out=$(printf '%s\n' 'load PanExStage03' 'wait 0.1' 'show BGCover' 'tap Rule' 'wait 2.1' 'show BGCover' \
  'show AppleObjs[0]' 'tap AppleObjs[0]' 'wait 0.5' 'show AppleObjs[0]' 'tap AppleObjs[0]' \
  'wait 0.6' 'show AppleObjs[0]' 'where apple green mushi' 'wait 4.9' 'where apple green mushi' \
  'show AppleObjs[0]' | nrun --seed 7)
[ "$(nshown BGCover "$out" 1 | nfield active)" = true ] || fail "the tree was not covered before play"
[ "$(nshown BGCover "$out" 2 | nfield active)" = false ] || fail "the cover stayed in play"
hang=$(nshown 'AppleObjs\[0\]' "$out" 1 | nfield y)
mid=$(nshown 'AppleObjs\[0\]' "$out" 2 | nfield y)
low=$(nshown 'AppleObjs\[0\]' "$out" 3 | nfield y)
[ "${mid%.*}" -gt "${hang%.*}" ] || fail "the fruit did not fall: $out"
[ "${low%.*}" -gt "${mid%.*}" ] || fail "the second tap stopped the fall: $out"
fruit=$(grep -c '' <<<"$(grep '^\[\[' <<<"$out" | sed -n 1p | tr ']' '\n' | grep '\[')")
again=$(grep -c '' <<<"$(grep '^\[\[' <<<"$out" | sed -n 2p | tr ']' '\n' | grep '\[')")
[ "$fruit" = 5 ] || fail "the fallen fruit still shows: $out"
[ "$again" = 6 ] || fail "the fallen fruit did not grow back: $out"
[ "$(nshown 'AppleObjs\[0\]' "$out" 4 | nfield y)" = "$hang" ] || fail "it grew back elsewhere"
echo "pasta stage 3: ok"
