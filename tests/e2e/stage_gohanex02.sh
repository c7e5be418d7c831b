#!/usr/bin/env bash
# Ramen stage 2, the slot machine, as a player meets it: the frame's card,
# banner, clock, end, continue and back; the lever spinning the reels, a stop
# pressed too soon doing nothing, three stops, and stopped reels standing still.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks GohanExStage02 Lever=lever Stop01=stop

y_of() { nshown "$1" "$2" "$3" | nfield y; }
out=$(printf '%s\n' 'load GohanExStage02' 'wait 0.1' 'tap Rule' 'wait 2.2' 'show Line01_1' \
  'tap Lever' 'tap Stop01' 'wait 0.3' 'show Line01_1' 'wait 0.2' 'show Line01_1' \
  'tap Stop01' 'tap Stop02' 'tap Stop03' 'show Line01_1' 'show Line03_1' 'wait 1' \
  'show Line01_1' 'show Line03_1' 'tap Lever' 'wait 0.5' 'show Line03_1' | nrun --seed 5)
[ "$(y_of Line01_1 "$out" 1)" = "$(y_of Line01_1 "$out" 4)" ] || fail "the stop did not rewind the reel"
[ "$(y_of Line01_1 "$out" 2)" != "$(y_of Line01_1 "$out" 3)" ] || fail "the early stop stopped reel 1: $out"
[ "$(y_of Line01_1 "$out" 4)" = "$(y_of Line01_1 "$out" 5)" ] || fail "reel 1 rolled on after its stop"
[ "$(y_of Line03_1 "$out" 1)" = "$(y_of Line03_1 "$out" 2)" ] || fail "reel 3 rolled on after its stop"
[ "$(y_of Line03_1 "$out" 3)" != "$(y_of Line03_1 "$out" 2)" ] || fail "the lever did not spin again"
echo "ramen stage 2: ok"
