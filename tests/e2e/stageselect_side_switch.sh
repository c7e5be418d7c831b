#!/usr/bin/env bash
# Switching from a finished rice side to a fresh bread side: the bread side
# shows and judges its own progress, and switching back restores the rice side.
source "$(dirname "$0")/stageselect_lib.bash"

out=$(printf '%s\n' 'set CLEAR_G 5' 'field ismodegohan true' 'load SelectStageScene' 'wait 0.1' \
  'sounds' 'tap ModePanButton' 'field ismodegohan' 'sounds' 'show CanvasPanStage' \
  'show CanvasGohanStage' 'show BackImage' 'show BossImage_Gohan' 'show pan_stageButtons[1]' \
  'tap pan_stageButtons[1]' 'tap BossImage_Gohan' 'wait 0.1' 'scene' 'sounds' \
  'tap ModeGohanButton' 'show gohan_stageButtons[4]' 'show BossImage_Pan' | run sw 22 | brief)
expected='sounds=bgm:1
ismodegohan=false
sounds=se:1
CanvasPanStage shown null
CanvasGohanStage hidden null
BackImage shown back_pan open
BossImage_Gohan shown boss_gohan_1 dimmed
pan_stageButtons[1] shown btn_pan_2 dimmed
scene=SelectStageScene
sounds=
gohan_stageButtons[4] shown btn_gohan_5 open
BossImage_Pan shown boss_pan_1 open'
[ "$out" = "$expected" ] || fail "side switch printed:
$out"
echo "side switch: ok"
