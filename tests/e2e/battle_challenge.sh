#!/usr/bin/env bash
# Challenge mode: the five bonus items, twenty each, on a page that never
# moves. Three or four are enough for OK and lose; all five win. Neither
# writes a win or a loss, but the look is kept all the same.
source "$(dirname "$0")/battle_lib.bash"

bonus=$(own OK_G01_Item OK_G02_Item OK_G03_Item OK_G04_Item OK_G05_Item)
for n in 3 4 5; do
  ids=$(seq 0 $((n - 1)) | tr '\n' ' ')
  out=$( (echo "$bonus"; battle true true; put_challenge $ids; printf '%s\n' 'show ItemA' 'call SelectRight' \
    'show ItemA' 'show OKButton' 'tap OKButton' 'wait 0.1' 'scene' 'field ending_type' 'get WIN_G' 'get LOSE_G' \
    'get CUSTOM_G') | run "c$n" | brief)
  [ $n = 5 ] && ending=1 || ending=3
  expected="ItemA hidden open
ItemA hidden open
OKButton shown open
ending_type=$ending
WIN_G=0
LOSE_G=0
CUSTOM_G=1"
  went_to EndingScene "$out" || fail "$n challenge items went to the ending"
  out=$(grep -v '^scene=' <<<"$out")
  [ "$out" = "$expected" ] || fail "$n challenge items: $out"
done

# The bread side's bonus items are its own; the rice ones open nothing there.
out=$( (echo "$bonus"; echo 'set OK_P03_Item 1'; battle false true; printf '%s\n' 'show ItemA' 'show ItemC' \
  'show ItemE') | run bread | brief)
[ "$out" = $'ItemA shown grey\nItemC shown open\nItemE shown grey' ] || fail "bread bonus items: $out"

# Two items do not open OK.
out=$( (echo "$bonus"; battle true true; put_challenge 0 1; printf '%s\n' 'show OKButton' 'call SelectOK' \
  'wait 0.1' 'scene') | run two | brief)
[ "$out" = $'OKButton shown dimmed\nscene=TransformScene' ] || fail "two challenge items: $out"
echo "battle challenge: ok"
