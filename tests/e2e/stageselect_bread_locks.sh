#!/usr/bin/env bash
# Bread mode with two stages cleared: stages 1 to 3 open, 4 and 5 dimmed and
# deaf, the opponent dimmed and deaf; an open stage starts with its number.
source "$(dirname "$0")/stageselect_lib.bash"

out=$(printf '%s\n' 'set CLEAR_P 2' 'set CLEAR_G 5' 'field ismodegohan false' \
  'load SelectStageScene' 'wait 0.1' 'scene' 'sounds' \
  'show pan_stageButtons[0]' 'show pan_stageButtons[2]' 'show pan_stageButtons[3]' \
  'show pan_stageButtons[4]' 'show BossImage_Gohan' 'show BossImage_Pan' 'show CanvasGohanStage' \
  'tap pan_stageButtons[3]' 'tap pan_stageButtons[4]' 'tap BossImage_Gohan' 'tap SpecialPanButton' \
  'wait 0.1' 'scene' 'field selectStage' 'sounds' | run bread 22 | brief)
expected='scene=SelectStageScene
sounds=bgm:1
pan_stageButtons[0] shown btn_pan_1 open
pan_stageButtons[2] shown btn_pan_3 open
pan_stageButtons[3] shown btn_pan_4 dimmed
pan_stageButtons[4] shown btn_pan_5 dimmed
BossImage_Gohan shown boss_gohan_1 dimmed
BossImage_Pan hidden boss_pan_1 open
CanvasGohanStage hidden null
scene=SelectStageScene
selectStage=0
sounds='
[ "$out" = "$expected" ] || fail "bread with two clears printed:
$out"

out=$(printf '%s\n' 'set CLEAR_P 2' 'field ismodegohan false' 'load SelectStageScene' 'wait 0.1' \
  'sounds' 'tap pan_stageButtons[2]' 'wait 0.1' 'field selectStage' 'sounds' 'scene' | run bread 22)
# The press sounds first; the stage, once it is there, starts its own music after it.
[ "$(sed -n 2p <<<"$out")" = selectStage=3 ] && [[ "$(sed -n 3p <<<"$out")" =~ ^sounds=se:1(,|$) ]] ||
  fail "stage 3 press: $out"
went_to PanStage03 "$out" || fail "stage 3 went nowhere: $out"
echo "bread locks: ok"
