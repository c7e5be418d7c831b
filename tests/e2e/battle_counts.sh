#!/usr/bin/env bash
# What OK accepts: nothing owned leaves every frame grey and OK dimmed and
# deaf; five to ten items open it, an eleventh can be taken but dims it again
# until one is dragged out. Picked-up items count once, one dropped off the
# character goes back to its frame, and the page stops at both ends.
source "$(dirname "$0")/battle_lib.bash"

# Nothing owned.
out=$( (battle true false; printf '%s\n' 'show ItemA' 'show ItemE' 'show OKButton' 'drag ItemC 0 -430 0.3' \
  'call SelectOK' 'wait 0.1' 'scene' 'get CUSTOM_G' 'get LOSE_G' 'field ending_type') | run empty | brief)
[ "$out" = $'ItemA shown grey\nItemE shown grey\nOKButton shown dimmed\nscene=TransformScene\nCUSTOM_G=0\nLOSE_G=0\nending_type=0' ] ||
  fail "nothing owned: $out"

# Four items: OK stays dimmed and writes nothing.
four=$(own G01_Item_1 G01_Item_2 G01_Item_3 G01_Item_4)
out=$( (echo "$four"; battle true false; put 0 1 2 3; printf '%s\n' 'show OKButton' 'call SelectOK' \
  'wait 0.1' 'scene' 'get CUSTOM_G') | run four | brief)
[ "$out" = $'OKButton shown dimmed\nscene=TransformScene\nCUSTOM_G=0' ] || fail "four items: $out"

# All twenty owned: ten open OK, the eleventh is taken and dims it, dragging
# one out opens it again and shows its frame (id 10 is frame A of page 10).
all=$(for s in 1 2 3 4 5; do for k in 1 2 3 4; do echo "set G0${s}_Item_$k 1"; done; done)
out=$( (echo "$all"; battle true false; put 0 1 2 3 4 5 6 7 8 9; echo 'show OKButton'
  put 10; printf '%s\n' 'show MoveObj[10]' 'show OKButton' 'show ItemA' 'drag MoveObj[10] 0 600 0.3' \
  'show OKButton' 'show ItemA') | run many | brief)
expected='OKButton shown open
MoveObj[10] shown open
OKButton shown dimmed
ItemA hidden open
OKButton shown open
ItemA shown open'
[ "$out" = "$expected" ] || fail "ten and eleven items: $out"

# A placed item picked up and dropped on the character again counts once:
# five items, one moved twice, still five; one dragged off leaves four and
# its frame (A of page 4, where the last put left the page) shows again.
out=$( (echo "$all"; battle true false; put 0 1 2 3 4
  printf '%s\n' 'sounds' 'drag MoveObj[2] 40 -40 0.2' 'drag MoveObj[2] -80 20 0.2' 'show OKButton' 'sounds' \
  'show ItemA' 'drag MoveObj[4] 0 700 0.3' 'show OKButton' 'show ItemA' 'sounds') | run moved | brief | sed 1d)
expected='OKButton shown open
sounds=se:28,se:28
ItemA hidden open
OKButton shown dimmed
ItemA shown open
sounds='
[ "$out" = "$expected" ] || fail "moving placed items: $out"

# Paging stops at 0 and at 15 (frames show ids 15 to 19).
out=$( (echo "$all"; battle true false; printf '%s\n' 'call SelectLeft' 'show ItemA'
  for _ in $(seq 20); do echo 'call SelectRight'; done; printf '%s\n' 'show ItemA' 'show ItemE') | run pages)
[ "$(grep -o '"picture":"[^"]*"' <<<"$out" | tr '\n' ' ')" = '"picture":"G01_Item_1" "picture":"G04_Item_4" "picture":"G05_Item_4" ' ] ||
  fail "the page's ends: $out"

# Before the start only the start and the back button act; back goes to the
# stage select with its sound.
out=$( (echo "$all"; printf '%s\n' 'field ismodegohan true' 'load TransformScene' 'wait 0.1' 'sounds' \
  'call SelectRight' 'call TapItem_A' 'call SelectOK' 'sounds' 'show CanvasRule' 'tap BackButton' 'wait 0.1' \
  'sounds' 'scene') | run rule | sed 's/^{"name":"CanvasRule","active":true.*/rule shown/; s/^sounds=se:1,.*/sounds=se:1/')
[ "$out" = $'sounds=bgm:2\nsounds=\nrule shown\nsounds=se:1\nscene=SelectStageScene' ] ||
  fail "the rule card: $out"
# The rule card by side and language: the side's picture and food, its own
# line, and the two shared lines (Japanese keeps the card's own pictures).
for c in "true 22 rule_gohan RuleFood_Gohan rule_text_gohan rule_text_01 rule_text_02" \
  "false 22 rule_pan RuleFood_Pan rule_text_pan rule_text_01 rule_text_02" \
  "true 10 rule_gohan RuleFood_Gohan e_rule_text_gohan e_rule_text_01 e_rule_text_02" \
  "false 23 rule_pan RuleFood_Pan k_rule_text_pan k_rule_text_01 k_rule_text_02" \
  "true 40 rule_gohan RuleFood_Gohan s_rule_text_gohan s_rule_text_01 s_rule_text_02" \
  "false 41 rule_pan RuleFood_Pan t_rule_text_pan t_rule_text_01 t_rule_text_02"; do
  set -- $c
  out=$(printf '%s\n' "field ismodegohan $1" 'load TransformScene' 'wait 0.1' 'show RuleImg' 'show RuleFood_Gohan' \
    'show RuleFood_Pan' 'show RuleText' 'show RuleText_01' 'show RuleText_02' | run "lang$2" "$2" |
    sed 's/^{"name":"\([^"]*\)","active":\([a-z]*\),"text":[^,]*,"picture":"\{0,1\}\([^",]*\)"\{0,1\},.*/\1 \2 \3/' |
    awk '$2 == "true" { print ($1 ~ /^RuleFood/ ? $1 : $3) }' | tr '\n' ' ')
  [ "$out" = "$3 $4 $5 $6 $7 " ] || fail "the rule card on side $1 in language $2: $out"
done
echo "battle counts: ok"
