#!/usr/bin/env bash
# Pasta stage 2, the chop, as a player meets it: the frame's card, banner,
# clock, end, continue and back; a chop scores once, whatever it hit, and
# taps during its 0.7 s score nothing; then the marker sweeps again from its
# start.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks PanExStage02 StrikeButton=strike

out=$(printf '%s\n' 'load PanExStage02' 'wait 0.1' 'tap Rule' 'wait 2.1' 'show move_start' 'wait 0.4' \
  'tap StrikeButton' 'show score_txt' 'show move' 'tap StrikeButton' 'wait 0.1' 'tap StrikeButton' \
  'wait 0.2' 'tap StrikeButton' 'show score_txt' 'show move' 'wait 0.35' 'show move' 'wait 0.2' 'show move' |
  nrun --seed 7)
once=$(as_number "$(nshown score_txt "$out" 1 | nfield text)")
case $once in 50 | 25 | -10) ;; *) fail "a chop scored $once" ;; esac
[ "$(nshown score_txt "$out" 2 | nfield text)" = "$(nshown score_txt "$out" 1 | nfield text)" ] ||
  fail "taps after the chop scored again: $out"
[ "$(nshown move "$out" 1 | nfield x)" = "$(nshown move "$out" 2 | nfield x)" ] ||
  fail "the marker moved during the chop"

echo "pasta stage 2: ok"
