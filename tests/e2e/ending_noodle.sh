#!/usr/bin/env bash
# Noodle mode's endings. A first win over opponent 1 or 2 announces the next
# one and NEXT leads to the noodle stage select with only the side's flags
# set. The third opponent won: the last boss enters, the face-off runs again
# with the boss's result and the lose stamp, and the step-wise view stops at
# step 2 until the other side has won its third battle too; otherwise it
# reaches step 4, opens the last boss and leads to the noodle side select.
source "$(dirname "$0")/ending_lib.bash"
step='wait 1.1'
show_view() { printf '%s\n' 'show NextViewChara' 'show NextViewTxt' 'show NextView' 'show NextBtn01' 'show NextBtn02'; }
# "chara text back 01|02" of the five show lines of the view
view_of() {
  local lines=("$@")
  local buttons=""
  active "${lines[3]}" && buttons+="01"
  active "${lines[4]}" && buttons+="02"
  echo "$(picture "${lines[0]}") $(picture "${lines[1]}") $(picture "${lines[2]}") $buttons"
}
views() {
  local all=() l
  while read -r l; do all+=("$l"); done < <(grep '"name":"Next' <<<"$1")
  for ((i = 0; i + 4 < ${#all[@]}; i += 5)); do view_of "${all[@]:i:5}"; done
}

# First wins over opponents 1 and 2 of either side.
for case in "true:1:FIRST_WIN_GOHAN_EX01:battle_mr battle22 battle_back_green 01" \
  "true:2:FIRST_WIN_GOHAN_EX02:battle_lr battle23 battle_back_green 01" \
  "false:1:FIRST_WIN_PAN_EX01:battle_mp battle24 battle_back_pink 01" \
  "false:2:FIRST_WIN_PAN_EX02:battle_lp battle25 battle_back_pink 01"; do
  IFS=: read -r ramen stage key want <<<"$case"
  out=$( (ending ismenmode=true isramen=$ramen selectStage=$stage ending_type=1 ismodegohan=true \
    isomakemode=true; printf '%s\n' "$page0" 'show MessageImg01' "$page1" 'show MessageImg02' "$page2" \
    "$page3" "$page4" 'show ResultAnim' "$leave" "$next_up"; show_view; printf '%s\n' "get $key" \
    'tap NextBtn01' 'wait 1.6' 'scene' 'field ismenmode' 'field isramen' 'field ispasta' \
    'field ismodegohan' 'field isomakemode') | run "first-$ramen-$stage")
  [ "$(views "$out")" = "$want" ] || fail "opponent $stage (ramen $ramen): $(views "$out")"
  side=$([ "$ramen" = true ] && echo g || echo p)
  msg0=$([ "$ramen" = true ] && echo msg_ok_ed01_g || echo msg_ex01_ed01_p)
  [ "$(picture "$(at 1 "$out")") $(picture "$(at 2 "$out")") $(picture "$(at 3 "$out")")" = \
    "$msg0 msg_ex0${stage}_ed02_$side stamp_win" ] || fail "opponent $stage's pages: $out"
  [ "$(grep -c "^$key=1$" <<<"$out")" = 1 ] || fail "$key kept: $out"
  went_to SelectStageScene_Ex "$out" || fail "NEXT after opponent $stage: $out"
  pasta=$([ "$ramen" = true ] && echo false || echo true)
  [ "$(tail -n 5 <<<"$out" | tr '\n' ' ')" = \
    "ismenmode=true isramen=$ramen ispasta=$pasta ismodegohan=false isomakemode=false " ] ||
    fail "the flags NEXT set after opponent $stage: $(tail -n 5 <<<"$out")"
done

# Won again, by where the other side stands: the title while it has not won
# its main battle, the noodle stage select once it has a noodle win, else the
# noodle side select.
for case in ":TitleScene" "FIRST_WIN_PAN:ModeSelectScene_Ex" \
  "FIRST_WIN_PAN FIRST_WIN_PAN_EX02:SelectStageScene_Ex"; do
  IFS=: read -r keys way <<<"$case"
  out=$( (own FIRST_WIN_GOHAN_EX01 $keys; ending ismenmode=true isramen=true selectStage=1 ending_type=1
    echo "$to_leave"; echo 'scene') | run "again-$way")
  went_to "$way" "$out" || fail "won again with '$keys': $out $(cat "$dir/err")"
done
# Lost: the noodle stage select.
out=$( (ending ismenmode=true isramen=true selectStage=3 ending_type=3; echo "$to_leave"; echo 'scene') | run lost)
went_to SelectStageScene_Ex "$out" || fail "a lost noodle battle: $out"

# The third ramen opponent won, the bread side short of its third win.
release=$( (ending ismenmode=true isramen=true selectStage=3 ending_type=1; printf '%s\n' "$to_leave" \
  "$next_up"; show_view; printf '%s\n' 'sounds' 'tap NextBtn02' 'tap TapScreen' 'wait 0.1' 'sounds' \
  'show end_03_anim' "$page3" "$page4" 'show End05_Result_EXLB_L_Gohan' 'show ResultAnim' \
  'show End05_Result_EX03_G_W' 'sounds' "$leave" "$step"; show_view; printf '%s\n' 'tap NextBtn02' \
  'wait 0.2' 'call SelectNext02' "$step"; show_view; printf '%s\n' 'get LASTBOSS_RELEASE' 'tap NextBtn01' \
  'wait 1.6' 'scene') | run release)
want='boss_1 battle20 battle_back_boss 02
boss_gohan battle13 battle_back_green 02
boss_pan01 battle14 battle_back_green 01'
[ "$(views "$release")" = "$want" ] || fail "the release's views: $(views "$release")"
grep -qx 'sounds=se:39' <<<"$release" || fail "the face-off again, the tap under it taken: $release"
grep -q '"name":"end_03_anim","active":true' <<<"$release" || fail "the face-off picture again: $release"
fx=$(effects "$release")
[ "$fx" = "se:37 se:38 se:39 se:40 se:41 se:39 se:40 se:41 " ] || fail "the release's effects: $fx"
boss_result=$(grep -A2 '"name":"End05_Result_EXLB_L_Gohan"' <<<"$release")
active "$(at 1 "$boss_result")" || fail "the boss's result: $boss_result"
[ "$(picture "$(at 2 "$boss_result")")" = "stamp_lose" ] || fail "the lose stamp: $boss_result"
active "$(at 3 "$boss_result")" && fail "the won panel on the release: $boss_result"
grep -qx 'LASTBOSS_RELEASE=0' <<<"$release" || fail "the boss opened at step 2: $release"
went_to SelectStageScene_Ex "$release" || fail "NEXT at step 2: $release"

# The same on the pasta side with the rice side's third win there: all four steps.
release=$( (own WIN_EX_G03; ending ismenmode=true isramen=false selectStage=3 ending_type=1
  printf '%s\n' "$to_leave" "$next_up"; show_view; printf '%s\n' 'tap NextBtn02' 'wait 6.9' "$page4" \
  'show End05_Result_EXLB_L_Pan' "$leave" "$step"; show_view; printf '%s\n' 'tap NextBtn02' "$step"; show_view
  printf '%s\n' 'tap NextBtn02' "$step"; show_view; printf '%s\n' 'tap NextBtn02' "$step"; show_view
  printf '%s\n' 'get LASTBOSS_RELEASE' 'tap NextBtn01' 'wait 1.6' 'scene' 'field ismenmode' 'field ispasta' \
  'field isramen' 'field isboss') | run release-all)
want='boss_1 battle28 battle_back_boss 02
boss_pan battle17 battle_back_pink 02
boss_gohan02 battle21 battle_back_pink 02
boss_stage_gohanpan battle16 battle_back_pink 02
boss_1 battle12 battle_back_boss 01'
[ "$(views "$release")" = "$want" ] || fail "the four steps: $(views "$release")"
active "$(grep '"name":"End05_Result_EXLB_L_Pan"' <<<"$release")" || fail "the pasta side's boss result"
grep -qx 'LASTBOSS_RELEASE=1' <<<"$release" || fail "the boss opened at step 4: $release"
grep -qx 'scene=ModeSelectScene_Ex' <<<"$release" || fail "NEXT at step 4: $release"
[ "$(tail -n 4 <<<"$release" | tr '\n' ' ')" = "ismenmode=true ispasta=false isramen=false isboss=false " ] ||
  fail "noodle mode only after step 4: $(tail -n 4 <<<"$release")"
echo "ending, noodle mode: ok"
