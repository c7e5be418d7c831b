#!/usr/bin/env bash
# Last-boss stage 2, the throws, as a player meets it: the frame's card,
# banner, clock, end (by the minute or by three chilies), continue and back;
# then Pan dragged about: it follows the finger and stays between the fences
# however far the finger goes.
source "$(dirname "$0")/noodle_lib.bash"
# The minute seen through from the far left, where nothing thrown comes down.
NOODLE_PLAY='drag Player -450 0 0.5' noodle_frame_checks BossExStage02

# Nobody playing: Pan stands in the middle, where the boss throws now and
# then, so the chilies end it (or the minute does) with the score on show.
start=('field resultScore -1' 'load BossExStage02' 'wait 0.1' 'tap Rule')
out=$( (printf '%s\n' "${start[@]}"
  for _ in $(seq 1 3780); do printf '%s\n' 'wait 0.0167' 'field resultScore'; done; echo 'scene') | nrun --seed 1)
went_to ResultScene_Ex "$(tail -n 1 <<<"$out")" || fail "no end with nobody playing"
end=$(grep -vnx 'resultScore=-1' <<<"$out" | head -n 1)
# The same run to the frame before the end: the score on show then.
shown=$( (printf '%s\n' "${start[@]}"
  for _ in $(seq 2 "${end%%:*}"); do echo 'wait 0.0167'; done; echo 'show score_txt') | nrun --seed 1 | nfield text)
[ "${end#*=}" = "$(as_number "$shown")" ] || fail "the result ${end#*=} is not the score shown last, $shown"

out=$(printf '%s\n' 'load BossExStage02' 'wait 0.1' 'tap Rule' 'wait 2.1' 'show Player' 'show Top' \
  'show Bottom' 'drag Player 200 -150 0.3' 'show Player' 'drag Player 0 -900 0.5' 'show Player' \
  'drag Player -100 1200 0.5' 'show Player' | nrun --seed 4)
y() { nshown Player "$out" "$1" | nfield y; }
x() { nshown Player "$out" "$1" | nfield x; }
top=$(nshown Top "$out" | nfield y)
bottom=$(nshown Bottom "$out" | nfield y)
[ "$(x 2)" = "$(($(x 1) + 200))" ] && [ "$(y 2)" = "$(($(y 1) - 150))" ] ||
  fail "Pan did not follow the finger: $(x 1),$(y 1) to $(x 2),$(y 2)"
[ "$(y 3)" = "$((top + 14))" ] || fail "past the top fence Pan is at $(y 3), the fence at $top"
[ "$(x 3)" = "$(x 2)" ] || fail "the top fence moved Pan sideways: $(x 2) to $(x 3)"
[ "$(y 4)" = "$((bottom - 14))" ] || fail "past the bottom fence Pan is at $(y 4), the fence at $bottom"
[ "$(x 4)" = "$(($(x 3) - 100))" ] || fail "Pan lost the sideways move at the fence: $(x 4)"
echo "last-boss stage 2: ok"
