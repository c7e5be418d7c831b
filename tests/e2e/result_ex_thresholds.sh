#!/usr/bin/env bash
# The noodle result screen's judgement on every stage of the three sides: one
# point under the lowest clearing score is a game over, the score itself a
# clear with item 1; a negative score is a game over; the play log is named
# after the side; a clear raises the side's counter but never lowers it.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" --lang 22 2>"$dir/err"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }
flags() {  # the side's three flags
  case $1 in
    ramen) printf '%s\n' 'field isramen true' 'field ispasta false' 'field isboss false' ;;
    pasta) printf '%s\n' 'field isramen false' 'field ispasta true' 'field isboss false' ;;
    boss) printf '%s\n' 'field isramen false' 'field ispasta false' 'field isboss true' ;;
  esac
}
key_word() { case $1 in ramen) echo G ;; pasta) echo P ;; boss) echo LB ;; esac; }

# One result: prints whether the game-over banner and the score show, the
# play log sent, and the side's counter afterwards.
judge() {  # side stage score
  (flags "$1"; printf '%s\n' "field selectStage $2" "field resultScore $3" 'load ResultScene_Ex' \
    'wait 0.1' 'show GameOverText' 'show ScoreText' 'events' "get EX_CLEAR_$(key_word "$1")") | run ||
    fail "the script for $*"
}
expect() {  # side stage score gameover-banner score-shown event counter
  local out got
  out=$(judge "$1" "$2" "$3")
  got="$(active "$(sed -n 1,2p <<<"$out")" | tr '\n' ' ')$(sed -n 3,4p <<<"$out" | tr '\n' ' ')"
  [ "$got" = "$4 $5 events=$6 EX_CLEAR_$(key_word "$1")=$7 " ] ||
    fail "$1 stage $2 score $3: '$got', wanted '$4 $5 events=$6 EX_CLEAR_$(key_word "$1")=$7'"
}

thresholds_ramen=(10 2 50)
thresholds_pasta=(30 750 100)
thresholds_boss=(10 5 10 3)
for side in ramen pasta boss; do
  declare -n t="thresholds_$side"
  for stage in $(seq 1 ${#t[@]}); do
    rm -rf "$dir/D"
    expect "$side" "$stage" $((t[stage - 1] - 1)) true false "play_gameover_${side}_0$stage" 0
    expect "$side" "$stage" "${t[stage - 1]}" false true "play_clear_${side}_0$stage" "$stage"
    # The threshold pays item 1 of the stage.
    out=$(printf 'get EX_%s0%s_Item_1\n' "$(key_word "$side")" "$stage" | run)
    [ "$out" = "EX_$(key_word "$side")0${stage}_Item_1=1" ] || fail "$side $stage item 1: $out"
  done
  unset -n t
done

# Nothing below zero clears, pays an item or opens a stage.
rm -rf "$dir/D"
expect ramen 1 -1 true false play_gameover_ramen_01 0
expect boss 4 -2147483648 true false play_gameover_boss_04 0
out=$(printf 'get EX_G01_Item_4\nget EX_LB04_Item_4\n' | run)
[ "$out" = $'EX_G01_Item_4=0\nEX_LB04_Item_4=0' ] || fail "negative scores paid: $out"

# The counter climbs to the stage cleared and stays up on a replay of an
# earlier one; a stage the side lacks shows neither window and writes nothing.
rm -rf "$dir/D"
expect pasta 3 100 false true play_clear_pasta_03 3
expect pasta 1 30 false true play_clear_pasta_01 3
expect ramen 4 500 false true "" 0  # the score label stays empty
expect boss 0 500 false true "" 0
out=$( (flags boss; printf '%s\n' 'set EX_CLEAR_LB 4' 'field selectStage 2' 'field resultScore 20' \
  'load ResultScene_Ex' 'wait 0.1' 'get EX_CLEAR_LB' 'get EX_LB02_Item_4') | run)
[ "$out" = $'EX_CLEAR_LB=4\nEX_LB02_Item_4=1' ] || fail "a replay lowered the counter: $out"

# The side follows the flags as the stages leave them: the last boss wins over
# a stale ramen flag, and with no side set the result counts for pasta.
out=$(printf '%s\n' 'field isramen true' 'field isboss true' 'field selectStage 4' 'field resultScore 12' \
  'load ResultScene_Ex' 'wait 0.1' 'events' 'get EX_LB04_Item_4' | run)
[ "$out" = $'events=play_clear_boss_04\nEX_LB04_Item_4=1' ] || fail "boss over ramen: $out"
out=$(printf '%s\n' 'field selectStage 2' 'field resultScore 749' 'load ResultScene_Ex' 'wait 0.1' \
  'events' 'show GameOverFace' | run)
grep -qx 'events=play_gameover_pasta_02' <<<"$out" || fail "no side set: $out"
echo "noodle result thresholds: ok"
