#!/usr/bin/env bash
# Challenge mode's ending: the first win on a side opens its special
# breakfast and goes to the title without a next view; later wins and losses
# go back to the stage select.
source "$(dirname "$0")/ending_lib.bash"

out=$( (ending isomakemode=true ismodegohan=false ending_type=1; printf '%s\n' "$page0" 'show MessageImg01' \
  "$page1" 'show MessageImg02' "$page2" "$page3" "$page4" 'show End05_Result_OK_P_W' 'show ResultAnim' \
  'show End05_Result' 'get FIRST_WIN_PENNE' "$leave" 'scene' 'get FIRST_WIN_PENNE' 'get SPECIAL_P' \
  'get SPECIAL_P_NEW' 'get FIRST_WIN_PAN' 'get SPECIAL_G') | run penne)
expected='msg_ok_ed01_p msg_ok_ed02_p End05_Result_OK_P_W:true stamp_win End05_Result:false FIRST_WIN_PENNE=0 '
expected+='scene=TitleScene FIRST_WIN_PENNE=1 SPECIAL_P=1 SPECIAL_P_NEW=0 FIRST_WIN_PAN=0 SPECIAL_G=0 '
got=$(while read -r l; do
  case $l in
    '{"name":"End05_Result'*) sed 's/^{"name":"\([^"]*\)","active":\([a-z]*\).*/\1:\2/' <<<"$l" ;;
    '{'*) picture "$l" ;;
    *) echo "$l" ;;
  esac
done <<<"$out" | tr '\n' ' ')
[ "$got" = "$expected" ] || fail "the first bread challenge win: $got"

# Won again: the stage select, nothing written twice; lost: the stage select too.
for result in 1 3; do
  out=$( (ending isomakemode=true ismodegohan=false ending_type=$result; echo "$to_leave"; echo 'scene') | run penne)
  [ "$out" = "scene=SelectStageScene" ] || fail "challenge ending type $result: $out"
done
# The rice side's first win keeps its own keys.
out=$( (ending isomakemode=true ismodegohan=true ending_type=1; echo "$to_leave"; printf '%s\n' 'scene' \
  'get FIRST_WIN_HIYASHI' 'get SPECIAL_G' 'get SPECIAL_G_NEW' 'get FIRST_WIN_GOHAN') | run hiyashi | tr '\n' ' ')
[ "$out" = "scene=TitleScene FIRST_WIN_HIYASHI=1 SPECIAL_G=1 SPECIAL_G_NEW=0 FIRST_WIN_GOHAN=0 " ] ||
  fail "the first rice challenge win: $out"
echo "ending, challenge mode: ok"
