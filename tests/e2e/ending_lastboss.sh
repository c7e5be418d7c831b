#!/usr/bin/env bash
# The last boss's ending: won, "ed_1" fills the view and the arrow steps on
# to "ed_2", which stores the boss's defeat; the arrow then leads to the
# noodle stage select. Lost, the stage select comes at once.
source "$(dirname "$0")/ending_lib.bash"

out=$( (ending ismenmode=true isboss=true ending_type=1; printf '%s\n' "$page0" 'show MessageImg01' \
  "$page1" 'show MessageImg02' "$page2" "$page3" "$page4" 'show End05_Result_EXLB_W' 'show ResultAnim' \
  "$leave" "$next_up" 'show NextView' 'show NextViewChara' 'show NextViewTxt' 'show NextBtn01' \
  'show NextBtn02' 'get LASTBOSS_WIN' 'tap NextBtn02' 'wait 1.1' 'show NextView' 'show NextBtn02' \
  'get LASTBOSS_WIN' 'tap NextBtn02' 'wait 1.6' 'scene') | run boss 41)
got=$(while read -r l; do
  case $l in
    '{'*) echo "$(picture "$l"):$(active "$l" && echo on || echo off)" ;;
    *) echo "$l" ;;
  esac
done <<<"$out" | tr '\n' ' ')
expected='msg_ex01_ed01_last_t:on msg_ex03_ed03_last_t:on result_exlb_w_t:on stamp_win_t:on ed_1_t:on '
expected+='none:off none:off s_btn_next:off btn_next02:on LASTBOSS_WIN=0 ed_2_t:on btn_next02:on LASTBOSS_WIN=1 '
[ "${got%scene=*}" = "$expected" ] || fail "the last boss won, in Traditional Chinese: $got"
went_to SelectStageScene_Ex "$out" || fail "after ed_2: $out"

out=$( (ending ismenmode=true isboss=true ending_type=3; echo "$to_leave"; echo 'scene'; echo 'get LASTBOSS_WIN') |
  run boss-lost)
went_to SelectStageScene_Ex "$out" || fail "the last boss lost: $out"
grep -qx 'LASTBOSS_WIN=0' <<<"$out" || fail "a lost battle stored the boss's defeat: $out"
echo "ending, last boss: ok"
