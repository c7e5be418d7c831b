#!/usr/bin/env bash
# All five rice stages cleared after a first win: the opponent is the bread of
# rank 2, bright, and opens the battle with the collection's way back reset.
source "$(dirname "$0")/stageselect_lib.bash"

out=$(printf '%s\n' 'set CLEAR_G 5' 'set FIRST_WIN_GOHAN 1' 'field ismodegohan true' \
  'field collection_back_type 1' 'load SelectStageScene' 'wait 0.1' 'show BossImage_Pan' \
  'show BossImage_Gohan_Omake' 'show gohan_stageButtons[4]' 'sounds' 'tap BossImage_Pan' 'wait 0.1' \
  'field collection_back_type' 'scene' | run win 22 | brief)
expected='BossImage_Pan shown boss_pan_2 open
BossImage_Gohan_Omake hidden null open
gohan_stageButtons[4] shown btn_gohan_5 open
sounds=bgm:1
collection_back_type=0'
[ "$(head -n 5 <<<"$out")" = "$expected" ] || fail "five clears printed:
$out"
went_to TransformScene "$out" || fail "the opponent did not open the battle: $out"

# Four clears: the opponent stays dimmed and nothing happens.
out=$(printf '%s\n' 'set CLEAR_G 4' 'field ismodegohan true' 'load SelectStageScene' 'wait 0.1' \
  'show BossImage_Pan' 'sounds' 'tap BossImage_Pan' 'wait 0.1' 'scene' 'sounds' | run four 22 | brief)
[ "$out" = $'BossImage_Pan shown boss_pan_1 dimmed\nsounds=bgm:1\nscene=SelectStageScene\nsounds=' ] ||
  fail "four clears printed: $out"
echo "battle entry: ok"
