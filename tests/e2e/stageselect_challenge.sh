#!/usr/bin/env bash
# Challenge mode, rice side, all five cleared: the sun background, the chilled
# noodles as opponent, the special breakfast unlocked into the challenge
# collection, and back to the challenge side select.
source "$(dirname "$0")/stageselect_lib.bash"

setup=('set OK_CLEAR_G 5' 'set SPECIAL_G_NEW 1' 'field ismodegohan true' 'field isomakemode true'
  'field isgohanClearStory true' 'load SelectStageScene' 'wait 0.1')
out=$(printf '%s\n' "${setup[@]}" 'show BackImage' 'show BossImage_Gohan_Omake' 'show BossImage_Pan' \
  'show Fukidashi_Gohan_Omake' 'show Fukidashi_Gohan' 'show SpecialGohanButton' \
  'tap SpecialGohanButton' 'wait 0.1' 'get SPECIAL_G' 'get SPECIAL_G_NEW' 'field collection_back_type' \
  'scene' | run ch 22 | brief)
expected='BackImage shown back_gohan_omake open
BossImage_Gohan_Omake shown boss_hiyashi_1 open
BossImage_Pan hidden null open
Fukidashi_Gohan_Omake shown fukidashi_gohan_omake open
Fukidashi_Gohan hidden null open
SpecialGohanButton shown btn_special_gohan open
SPECIAL_G=1
SPECIAL_G_NEW=0
collection_back_type=0'
[ "$(head -n 9 <<<"$out")" = "$expected" ] || fail "challenge rice printed:
$out"
went_to MenuScene_Ex "$out" || fail "the special breakfast did not open the collection: $out"

# In English the challenge bubble is the English one; back leads to the side select.
out=$(printf '%s\n' "${setup[@]}" 'show Fukidashi_Gohan_Omake' 'tap BackButton' 'wait 0.1' 'scene' |
  run en 10 | brief)
[ "$out" = $'Fukidashi_Gohan_Omake shown e_fukidashi_gohan_omake open\nscene=ModeSelectScene' ] ||
  fail "challenge back printed: $out"

# Not all five cleared: the special breakfast writes nothing.
out=$(printf '%s\n' 'set OK_CLEAR_G 4' "${setup[@]:2}" 'tap SpecialGohanButton' 'wait 0.1' \
  'get SPECIAL_G' 'scene' | run four 22)
[ "$out" = $'SPECIAL_G=0\nscene=SelectStageScene' ] || fail "locked special printed: $out"
echo "challenge mode: ok"
