#!/usr/bin/env bash
# The noodle stage select on each side: the layer of the side picked, its
# stage buttons opened one by one by the side's own clear counter (a dimmed
# stage ignores presses), an open stage loading its two-digit scene with
# selectStage, the music of the menus, back and the collection.
source "$(dirname "$0")/stageselect_lib.bash"
flag() { case $1 in Ramen) echo isramen ;; Pasta) echo ispasta ;; Boss) echo isboss ;; esac; }
counter() { case $1 in Ramen) echo EX_CLEAR_G ;; Pasta) echo EX_CLEAR_P ;; Boss) echo EX_CLEAR_LB ;; esac; }
scene_of() { case $1 in Ramen) echo GohanExStage ;; Pasta) echo PanExStage ;; Boss) echo BossExStage ;; esac; }
count() { case $1 in Boss) echo 4 ;; *) echo 3 ;; esac; }
layer() { case $1 in Ramen) echo 0 ;; Pasta) echo 1 ;; Boss) echo 2 ;; esac; }

for side in Ramen Pasta Boss; do
  n=$(count $side)
  for clear in $(seq 0 "$n"); do
    # The other sides' counters full, to show that only this side's counts.
    script=$(printf '%s\n' 'set EX_CLEAR_G 3' 'set EX_CLEAR_P 3' 'set EX_CLEAR_LB 4' \
      "set $(counter $side) $clear" "field $(flag $side) true" 'load SelectStageScene_Ex' 'wait 0.1' \
      'sounds' "show StageObjs[$(layer $side)]")
    for i in $(seq 0 $((n - 1))); do script="$script"$'\n'"show StageBtnObjs_${side}[$i]"; done
    out=$(run "$side$clear" 22 <<<"$script" | brief)
    want="sounds=bgm:1
StageObjs[$(layer $side)] shown null"
    for i in $(seq 0 $((n - 1))); do
      state=$([ "$clear" -ge "$i" ] && echo open || echo dimmed)
      want="$want
StageBtnObjs_${side}[$i] shown btn_$(tr A-Z a-z <<<$side)_$((i + 1)) $state"
    done
    [ "$out" = "$want" ] || fail "$side with $clear cleared:
$out
wanted:
$want"
  done
done

# The first locked stage ignores a press; the last open one loads its scene.
for side in Ramen Pasta Boss; do
  out=$(printf '%s\n' "set $(counter $side) 1" "field $(flag $side) true" 'field selectStage 9' \
    'load SelectStageScene_Ex' 'wait 0.1' 'sounds' "tap StageBtnObjs_${side}[2]" 'wait 0.1' 'scene' \
    'sounds' 'field selectStage' "tap StageBtnObjs_${side}[1]" 'wait 0.1' 'sounds' 'field selectStage' \
    'scene' | run "press$side" 22)
  # The open stage's press, then the stage's own music once it is built.
  [ "$(sed -n 2,4p <<<"$out" | tr '\n' ' ')" = "scene=SelectStageScene_Ex sounds= selectStage=9 " ] &&
    grep -q '^sounds=se:1' <<<"$(sed -n 5p <<<"$out")" || fail "$side presses: $out"
  grep -qx 'selectStage=2' <<<"$out" || fail "$side stage 2 left selectStage: $out"
  went_to "$(scene_of $side)02" "$out" || fail "$side stage 2 went nowhere: $out"
done
# The last boss's fourth stage.
out=$(printf '%s\n' 'set EX_CLEAR_LB 3' 'field isboss true' 'load SelectStageScene_Ex' 'wait 0.1' \
  'tap StageBtnObjs_Boss[3]' 'wait 0.1' 'field selectStage' 'scene' | run boss4 22)
grep -qx 'selectStage=4' <<<"$out" && went_to BossExStage04 "$out" || fail "boss stage 4: $out"
# A stage the side lacks keeps the choice but loads nothing.
out=$(printf '%s\n' 'set EX_CLEAR_G 3' 'field isramen true' 'load SelectStageScene_Ex' 'wait 0.1' \
  'call SelectRamen 4' 'wait 0.1' 'field selectStage' 'scene' | run ramen4 22)
[ "$out" = $'selectStage=4\nscene=SelectStageScene_Ex' ] || fail "ramen stage 4: $out"

# With no side set nothing shows.
out=$(printf '%s\n' 'load SelectStageScene_Ex' 'wait 0.1' 'show StageObjs[0]' 'show StageObjs[1]' \
  'show StageObjs[2]' | run none 22 | brief)
[ "$out" = $'StageObjs[0] hidden null\nStageObjs[1] hidden null\nStageObjs[2] hidden null' ] ||
  fail "no side: $out"

# Back forgets the side; the collection comes back here.
out=$(printf '%s\n' 'field ispasta true' 'load SelectStageScene_Ex' 'wait 0.1' 'sounds' \
  'tap BackButton' 'wait 0.1' 'sounds' 'field isramen' 'field ispasta' 'field isboss' 'scene' \
  | run back 22)
[ "$(sed -n 2,6p <<<"$out" | tr '\n' ' ')" = \
  "sounds=se:1 isramen=false ispasta=false isboss=false scene=ModeSelectScene_Ex " ] ||
  fail "back: $out"
out=$(printf '%s\n' 'field ispasta true' 'field ismenmode true' 'field collection_back_type 1' \
  'load SelectStageScene_Ex' 'wait 0.1' 'tap MenuButton' 'wait 0.1' 'scene' \
  'field collection_back_type' 'call PushBackSelectButton' 'wait 0.1' 'scene' | run menu 22)
went_to MenuScene_Ex "$out" || fail "collection went nowhere: $out"
grep -qx 'collection_back_type=0' <<<"$out" || fail "collection_back_type: $out"
[ "$(tail -n 1 <<<"$out")" = "scene=SelectStageScene_Ex" ] || fail "the collection did not come back: $out"
echo "noodle stage select openings: ok"
