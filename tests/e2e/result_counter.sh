#!/usr/bin/env bash
# What a clear writes: the side's clear counter only ever climbs, the item of
# the score's band is owned (again, when it already was), and challenge mode
# keeps counters, items and play-log types of its own.
source "$(dirname "$0")/lib.bash"
# A Japanese device unless a case says otherwise.
run() { "$game" --headless --script - --data-dir "$dir/D" --lang 22 2>"$dir/err"; }
# A result on the given side, stage and score, in or out of challenge mode.
result() {
  printf '%s\n' "field ismodegohan $1" "field isomakemode $2" "field selectStage $3" \
    "field resultScore $4" 'load ResultScene' 'wait 0.1'
}

# A replay of stage 2 after stage 4 was cleared leaves the counter at 4 and
# still pays the item; stage 5 then raises it, a game over there changes nothing.
out=$( (echo 'set CLEAR_G 4'; result true false 2 10; echo 'get CLEAR_G'; echo 'get G02_Item_1'
  result true false 5 15; echo 'get CLEAR_G'; echo 'get G05_Item_4'
  result true false 3 4; echo 'get CLEAR_G'; echo 'get CLEAR_P') | run)
[ "$out" = $'CLEAR_G=4\nG02_Item_1=1\nCLEAR_G=5\nG05_Item_4=1\nCLEAR_G=5\nCLEAR_P=0' ] ||
  fail "rice counter: $out"

# Climbing stage by stage on the bread side, with a step back in between.
out=$( (for s in 1 2 1 3; do result false false $s 999; echo 'get CLEAR_P'; done) | run)
[ "$(tr '\n' ' ' <<<"$out")" = "CLEAR_P=1 CLEAR_P=2 CLEAR_P=2 CLEAR_P=3 " ] || fail "bread counter: $out"

# The same item twice: shown again, still owned, nothing else changes.
out=$( (result false false 4 12; echo 'show ItemText'; result false false 4 13; echo 'show ItemText'
  echo 'get P04_Item_2'; echo 'get P04_Item_1'; echo 'get P04_Item_3') | run)
[ "$(grep -c '"text":"牛乳パック"' <<<"$out")" = 2 ] || fail "the repeated item: $out"
[ "$(tail -n 3 <<<"$out" | tr '\n' ' ')" = "P04_Item_2=1 P04_Item_1=0 P04_Item_3=0 " ] ||
  fail "the repeated item's keys: $out"

# Challenge mode: its own counters, its one item per stage, its log types.
out=$( (echo 'events'; result true true 3 5; echo 'events'; echo 'show ItemText'
  echo 'get OK_CLEAR_G'; echo 'get CLEAR_G'; echo 'get OK_G03_Item'; echo 'get G03_Item_1'
  result false true 2 19; echo 'events'; echo 'get OK_CLEAR_P'
  result false true 2 20; echo 'events'; echo 'get OK_CLEAR_P'; echo 'get OK_P02_Item') | run |
  sed 's/^{"name":"ItemText".*"text":"\([^"]*\)".*/\1/')
expected='events=
events=play_clear_hiyashi_03
太陽の盾
OK_CLEAR_G=3
CLEAR_G=5
OK_G03_Item=1
G03_Item_1=0
events=play_gameover_penne_02
OK_CLEAR_P=0
events=play_clear_penne_02
OK_CLEAR_P=2
OK_P02_Item=1'
[ "$out" = "$expected" ] || fail "challenge mode printed:
$out"

# The item's name in the player's language.
out=$( (result false true 2 20; echo 'show ItemText') | "$game" --headless --script - --lang 23 \
  --data-dir "$dir/K" 2>/dev/null)
grep -q '"text":"달의 검"' <<<"$out" || fail "Korean challenge item: $out"
echo "result counter: ok"
