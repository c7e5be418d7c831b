#!/usr/bin/env bash
# Last-boss stage 1, the pots, as a player meets it: the frame's card,
# banner, clock, end after the minute, continue and back; then taps on a pot:
# a minion bonked is +1 with effect 21, an egg friend -1 with effect 12, a
# second tap on the same pop nothing, and Gohan off to the pot and back.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks BossExStage01

# Every pot tapped once a second, from play on: each tap that counts is +1
# or -1 with its sound, and the label follows the sum.
script=$(printf '%s\n' 'load BossExStage01' 'wait 0.1' 'tap Rule' 'wait 2.1' 'sounds'
  for _ in $(seq 1 12); do
    for pot in 0 1 2 3 4 5; do printf '%s\n' "tap TargetObjs[$pot]"; done
    printf '%s\n' 'wait 0.8'
  done
  printf '%s\n' 'sounds' 'show score_txt')
out=$(nrun --seed 4 <<<"$script") || fail "the taps: $(cat "$dir/err")"
good=$(heard 21 "$out")
bad=$(heard 12 "$out")
[ "$((good + bad))" -gt 0 ] || fail "no tap counted"
[ "$good" -gt 0 ] && [ "$bad" -gt 0 ] || fail "only one kind came up: $good good, $bad bad"
shown=$(nshown score_txt "$out" | nfield text)
[ "$(as_number "$shown")" = "$((good - bad))" ] || fail "score $shown after $good good and $bad bad taps"

# Two taps on one pot in one pop: one count. Gohan shows at the pot, then rests.
out=$(printf '%s\n' 'load BossExStage01' 'wait 0.1' 'tap Rule' 'wait 2.1' 'sounds' 'tap TargetObjs[2]' \
  'tap TargetObjs[2]' 'sounds' 'show Player_Obj' 'show Player_Base' 'show PlayerPosis[2]' 'wait 0.6' 'show Player_Obj' \
  'show Player_Base' | nrun --seed 4)
[ "$(grep '^sounds=' <<<"$out" | tail -n 1 | tr ',' '\n' | grep -c 'se:')" = 1 ] ||
  fail "a second tap in one pop counted: $out"
[ "$(nshown Player_Obj "$out" 1 | nfield active)" = true ] || fail "Gohan did not jump to the pot: $out"
[ "$(nshown Player_Obj "$out" 1 | nfield x)" = "$(nshown 'PlayerPosis\[2\]' "$out" | nfield x)" ] ||
  fail "Gohan is not at pot 2: $out"
[ "$(nshown Player_Base "$out" 1 | nfield active)" = false ] || fail "Gohan stayed at rest: $out"
[ "$(nshown Player_Obj "$out" 2 | nfield active)" = false ] || fail "Gohan stayed at the pot: $out"
[ "$(nshown Player_Base "$out" 2 | nfield active)" = true ] || fail "Gohan did not come back: $out"
echo "last-boss stage 1: ok"
