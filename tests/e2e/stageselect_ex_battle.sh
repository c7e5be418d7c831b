#!/usr/bin/env bash
# The noodle stage select's opponent and battle: the ramen and pasta sides'
# opponent climbs ranks 1 to 4 with each battle won and carries its rank into
# the battle as selectStage; the last boss has two ranks; the battle waits for
# every stage of the side. Then the stamps of complete stages (Japanese only)
# and the picture-only buttons of every other language.
source "$(dirname "$0")/stageselect_lib.bash"

# side flag, counter key, win key word, opponent object, its pictures' name
for row in 'isramen EX_CLEAR_G 3 WIN_EX_G RamenObj boss_pasta' \
  'ispasta EX_CLEAR_P 3 WIN_EX_P PastaObj boss_ramen'; do
  read -r flag counter n win object picture <<<"$row"
  for rank in 1 2 3 4; do
    wins=()
    for won in $(seq 1 $((rank - 1))); do wins+=("set ${win}0$won 1"); done
    out=$(printf '%s\n' "${wins[@]}" "set $counter $n" "field $flag true" 'field selectStage 1' \
      'load SelectStageScene_Ex' 'wait 0.1' "show $object" 'sounds' "tap $object" 'wait 0.1' 'sounds' \
      'field selectStage' 'field ismenmode' 'scene' | run "$flag$rank" 22 | brief |
      sed 's/^sounds=se:1,.*/sounds=se:1/')  # what follows is the battle's own music
    [ "$(sed -n 1,5p <<<"$out" | tr '\n' ' ')" = \
      "$object shown ${picture}_$rank open sounds=bgm:1 sounds=se:1 selectStage=$rank ismenmode=true " ] ||
      fail "$flag rank $rank: $out"
    went_to TransformScene_Ex "$out" || fail "$flag rank $rank: no battle: $out"
  done
  # A later win without the earlier one does not skip a rank.
  out=$(printf '%s\n' "set ${win}02 1" "field $flag true" 'load SelectStageScene_Ex' 'wait 0.1' \
    "show $object" | run "$flag-gap" 22 | brief)
  [ "$out" = "$object shown ${picture}_1 open" ] || fail "$flag with only the second win: $out"
done

# The last boss: rank 1, then rank 2 once beaten.
for won in 0 1; do
  out=$(printf '%s\n' "set LASTBOSS_WIN $won" 'set EX_CLEAR_LB 4' 'field isboss true' \
    'load SelectStageScene_Ex' 'wait 0.1' 'show LasBossObj' 'tap LasBossObj' 'wait 0.1' \
    'field selectStage' 'scene' | run "boss$won" 22 | brief)
  [ "$(sed -n 1,2p <<<"$out" | tr '\n' ' ')" = \
    "LasBossObj shown boss_last_$((won + 1)) open selectStage=$((won + 1)) " ] ||
    fail "last boss after $won wins: $out"
  went_to TransformScene_Ex "$out" || fail "last boss: no battle: $out"
done

# Locked: one stage short of the side's count, the opponent ignores presses.
for row in 'isramen EX_CLEAR_G 2 RamenObj' 'ispasta EX_CLEAR_P 2 PastaObj' 'isboss EX_CLEAR_LB 3 LasBossObj'; do
  read -r flag counter clear object <<<"$row"
  out=$(printf '%s\n' "set $counter $clear" "field $flag true" 'field selectStage 7' \
    'load SelectStageScene_Ex' 'wait 0.1' 'sounds' "tap $object" 'call SelectStageBoss' 'wait 0.1' \
    'sounds' 'field selectStage' 'field ismenmode' 'scene' | run "locked$flag" 22)
  [ "$(sed -n 2,5p <<<"$out" | tr '\n' ' ')" = \
    "sounds= selectStage=7 ismenmode=false scene=SelectStageScene_Ex " ] || fail "$flag locked battle: $out"
done

# Stage 2 of the pasta side complete, on a Japanese device: stamped and
# dimmed, and still playable; stage 3's three items are not enough.
complete='set EX_CLEAR_P 1
set EX_P02_Item_1 1
set EX_P02_Item_2 1
set EX_P02_Item_3 1
set EX_P02_Item_4 1
set EX_P03_Item_1 1
set EX_P03_Item_2 1
set EX_P03_Item_3 1
field ispasta true
load SelectStageScene_Ex
wait 0.1'
out=$(printf '%s\n' "$complete" 'show StageBtnObjs_Pasta[1]' 'show StageBtnObjs_Pasta_Clear[1]' \
  'show StageBtnObjs_Pasta_Clear[2]' 'show StageBtnObjs_Pasta_Other[1]' 'show Fukidashi_Pasta' \
  'tap StageBtnObjs_Pasta[1]' 'wait 0.1' 'scene' | run stamp 22 | brief)
expected='StageBtnObjs_Pasta[1] shown btn_pasta_2 dimmed
StageBtnObjs_Pasta_Clear[1] shown clear_mark open
StageBtnObjs_Pasta_Clear[2] hidden clear_mark open
StageBtnObjs_Pasta_Other[1] hidden btn_pasta_2_other open
Fukidashi_Pasta shown fukidashi_pasta open'
[ "$(head -n 5 <<<"$out")" = "$expected" ] || fail "the stamp in Japanese:
$out"
went_to PanExStage02 "$out" || fail "a complete stage could not be played: $out"

# The same save in English, and in French: the picture-only buttons, no
# stamps; a locked stage still looks locked. English speaks in its bubble,
# French keeps the Japanese one.
for lang in 10:e_fukidashi_pasta 12:fukidashi_pasta; do
  out=$(printf '%s\n' "$complete" 'show StageBtnObjs_Pasta[1]' 'show StageBtnObjs_Pasta_Other[0]' \
    'show StageBtnObjs_Pasta_Other[1]' 'show StageBtnObjs_Pasta_Other[2]' \
    'show StageBtnObjs_Pasta_Clear[1]' 'show Fukidashi_Pasta' 'tap StageBtnObjs_Pasta_Other[2]' \
    'wait 0.1' 'scene' 'tap StageBtnObjs_Pasta_Other[1]' 'wait 0.1' 'scene' | run "other${lang%%:*}" "${lang%%:*}" | brief)
  expected="StageBtnObjs_Pasta[1] hidden btn_pasta_2 open
StageBtnObjs_Pasta_Other[0] shown btn_pasta_1_other open
StageBtnObjs_Pasta_Other[1] shown btn_pasta_2_other open
StageBtnObjs_Pasta_Other[2] shown btn_pasta_3_other dimmed
StageBtnObjs_Pasta_Clear[1] hidden clear_mark open
Fukidashi_Pasta shown ${lang#*:} open
scene=SelectStageScene_Ex"
  [ "$(head -n 7 <<<"$out")" = "$expected" ] || fail "language ${lang%%:*}:
$out"
  went_to PanExStage02 "$out" || fail "language ${lang%%:*}: a twin did not play: $out"
done
echo "noodle stage select battle: ok"
