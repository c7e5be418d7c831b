#!/usr/bin/env bash
# All four items of rice stage 3: on a Japanese device the stage is stamped and
# dimmed but still plays; on an English or French device the same save shows
# no stamps and the stage pictures without words.
source "$(dirname "$0")/stageselect_lib.bash"

save=('set CLEAR_G 3' 'set G03_Item_1 1' 'set G03_Item_2 1' 'set G03_Item_3 1' 'set G03_Item_4 1'
  'set G02_Item_1 1' 'set G02_Item_2 1' 'set G02_Item_4 1' 'field ismodegohan true'
  'load SelectStageScene' 'wait 0.1')
looks=('show gohan_stageButtons[1]' 'show gohan_stageButtons[2]' 'show gohan_stageButtons[3]'
  'show StageBtnObjs_Gohan_Clear[1]' 'show StageBtnObjs_Gohan_Clear[2]')

out=$(printf '%s\n' "${save[@]}" "${looks[@]}" 'tap gohan_stageButtons[2]' 'wait 0.1' \
  'field selectStage' 'scene' | run ja 22 | brief)
expected='gohan_stageButtons[1] shown btn_gohan_2 open
gohan_stageButtons[2] shown btn_gohan_3 dimmed
gohan_stageButtons[3] shown btn_gohan_4 open
StageBtnObjs_Gohan_Clear[1] hidden clear_mark open
StageBtnObjs_Gohan_Clear[2] shown clear_mark open
selectStage=3'
[ "$(head -n 6 <<<"$out")" = "$expected" ] || fail "Japanese device printed:
$out"
went_to GohanStage03 "$out" || fail "the stamped open stage did not play: $out"

for lang in 10 6; do
  out=$(printf '%s\n' "${save[@]}" "${looks[@]}" | run "l$lang" "$lang" | brief)
  expected='gohan_stageButtons[1] shown btn_gohan_2_other open
gohan_stageButtons[2] shown btn_gohan_3_other open
gohan_stageButtons[3] shown btn_gohan_4_other open
StageBtnObjs_Gohan_Clear[1] hidden clear_mark open
StageBtnObjs_Gohan_Clear[2] hidden clear_mark open'
  [ "$out" = "$expected" ] || fail "language $lang printed:
$out"
done
echo "completion stamps: ok"
