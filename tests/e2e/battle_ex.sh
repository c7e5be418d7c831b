#!/usr/bin/env bash
# The noodle battles: each rival's line on the gauge, the keys of a win, OK
# dimmed under five items for every rival, the ramen page's end, the last
# boss's look in both albums, and a look counter at its largest value.
source "$(dirname "$0")/battle_lib.bash"

all() { for s in $(seq "$2"); do for k in 1 2 3 4; do echo "set EX_$1${s}_Item_$k 1"; done; done; }
ramen=$(all G0 3)
pasta=$(all P0 3)
boss=$(all LB0 4)
judge() { printf '%s\n' 'show OKButton' 'tap OKButton' 'wait 0.1' "$@"; }

# Ramen rank 2: items 4, 4, 2, 1, 1 weigh 60 and lose; an item 3 in place of
# the item 2 makes 65 and wins.
export LAST=7
out=$( (echo "$ramen"; battle_ex ramen 2; put 3 7 1 0 4; judge 'field ending_type' 'get WIN_EX_G02' 'get CUSTOM_G' \
  'scene') | run ramen60 | brief)
[ "$out" = $'OKButton shown open\nending_type=3\nWIN_EX_G02=0\nCUSTOM_G=1\nscene=EndingScene' ] ||
  fail "ramen rank 2 at 60, the loss on to the ending: $out"
out=$( (echo "$ramen"; battle_ex ramen 2; put 3 7 2 0 4; judge 'field ending_type' 'get WIN_EX_G02' 'get WIN_EX_G01' \
  'get CUSTOM_G' 'get CUSTOM_P') | run ramen65 | brief)
[ "$out" = $'OKButton shown open\nending_type=1\nWIN_EX_G02=1\nWIN_EX_G01=0\nCUSTOM_G=1\nCUSTOM_P=0' ] ||
  fail "ramen rank 2 at 65: $out"
[ -s "$dir/ramen65/customize_g_1.png" ] && [ ! -e "$dir/ramen65/customize_p_1.png" ] || fail "the ramen look: $(ls "$dir/ramen65")"

# Pasta rank 3: 95 is not enough, 100 is.
out=$( (echo "$pasta"; battle_ex pasta 3; put 3 7 11 2 6 0; judge 'field ending_type' 'get WIN_EX_P03') | run pasta95 | brief)
[ "$out" = $'OKButton shown open\nending_type=3\nWIN_EX_P03=0' ] || fail "pasta rank 3 at 95: $out"
out=$( (echo "$pasta"; battle_ex pasta 3; put 3 7 11 2 6 0 4; judge 'field ending_type' 'get WIN_EX_P03' 'get CUSTOM_P') |
  run pasta100 | brief)
[ "$out" = $'OKButton shown open\nending_type=1\nWIN_EX_P03=1\nCUSTOM_P=1' ] || fail "pasta rank 3 full: $out"

# Four items, however heavy, keep OK dimmed and deaf against every rival.
for c in "ramen 1" "pasta 2" "ramen 3" "boss 1"; do
  set -- $c
  out=$( (case $1 in ramen) echo "$ramen" ;; pasta) echo "$pasta" ;; boss) echo "$boss" ;; esac
    battle_ex "$1" "$2"; put 3 7 11 2
    printf '%s\n' 'show OKButton' 'call SelectOK' 'wait 0.1' 'scene' 'get CUSTOM_G' 'get CUSTOM_P') | run "four-$1$2" | brief)
  [ "$out" = $'OKButton shown dimmed\nscene=TransformScene_Ex\nCUSTOM_G=0\nCUSTOM_P=0' ] || fail "four items, $1 $2: $out"
done

# The ramen page stops at 7 (frames show ids 7 to 11), the boss's at 11.
out=$( (echo "$ramen"; battle_ex ramen 1; for _ in $(seq 12); do echo 'call SelectRight'; done
  printf '%s\n' 'show ItemA' 'show ItemE') | run pages)
[ "$(grep -o '"picture":"[^"]*"' <<<"$out" | tr '\n' ' ')" = '"picture":"EX_G02_Item_4" "picture":"EX_G03_Item_4" ' ] ||
  fail "the ramen page's end: $out"
out=$( (echo "$boss"; battle_ex boss 1; for _ in $(seq 16); do echo 'call SelectRight'; done
  printf '%s\n' 'show ItemA' 'show ItemE') | run bosspages)
[ "$(grep -o '"picture":"[^"]*"' <<<"$out" | tr '\n' ' ')" = '"picture":"EX_LB03_Item_4" "picture":"EX_LB04_Item_4" ' ] ||
  fail "the boss page's end: $out"

# The last boss: lost at 84, then won at 100 on the same save. Each battle
# adds one look to both albums and asks for the ending once.
export LAST=11
out=$( (echo "$boss"; battle_ex boss 1; put 3 7 11 15 2 6; judge 'field ending_type' 'get WIN_EX_LB' 'get CUSTOM_G' \
  'get CUSTOM_P' 'scene') | run boss | brief)
[ "$out" = $'OKButton shown open\nending_type=3\nWIN_EX_LB=0\nCUSTOM_G=1\nCUSTOM_P=1\nscene=EndingScene' ] ||
  fail "the boss lost, on to the ending: $out"
out=$( (battle_ex boss 2; put 3 7 11 15 2 6 10 14; judge 'field ending_type' 'get WIN_EX_LB' 'get CUSTOM_G' 'get CUSTOM_P') |
  run boss | brief)
[ "$out" = $'OKButton shown open\nending_type=1\nWIN_EX_LB=1\nCUSTOM_G=2\nCUSTOM_P=2' ] || fail "the boss won: $out"
for n in 1 2; do cmp -s "$dir/boss/customize_g_$n.png" "$dir/boss/customize_p_$n.png" || fail "look $n differs between albums"; done
ls "$dir/boss" | grep -q '\.tmp\|~' && fail "a half-written look was left: $(ls "$dir/boss")"

# A counter at its largest value stays there and names no file after it.
unset LAST
rice=$(own G01_Item_4 G02_Item_4 G03_Item_4 G04_Item_4 G05_Item_4)
out=$( (echo 'set CUSTOM_G 2147483647'; echo "$rice"; battle true false; put 3 7 11 15 19; judge 'get CUSTOM_G' \
  'field ending_type') | run full | brief)
[ "$out" = $'OKButton shown open\nCUSTOM_G=2147483647\nending_type=3' ] || fail "the full counter: $out"
grep -q 'CUSTOM_G is at its largest value' "$dir/err" || fail "no word on the full counter: $(cat "$dir/err")"
[ -z "$(ls "$dir/full" | grep customize_)" ] || fail "a look was written: $(ls "$dir/full")"
# The same for the boss: the bread album still takes its look.
out=$( (echo 'set CUSTOM_P 2147483647'; echo "$boss"; LAST=11 battle_ex boss 1; LAST=11 put 3 7 11 15 2; judge 'get CUSTOM_G' \
  'get CUSTOM_P') | run fullboss | brief)
[ "$out" = $'OKButton shown open\nCUSTOM_G=1\nCUSTOM_P=2147483647' ] || fail "the boss with a full counter: $out"
[ "$(ls "$dir/fullboss" | grep customize_ | tr '\n' ' ')" = "customize_g_1.png " ] || fail "the boss's looks: $(ls "$dir/fullboss")"

# The card and the stage by kind and language: the card's picture and rival,
# the side's line (the boss's names both sides), the noodle line, and once
# started the background and the character.
for c in "ramen 22 ex_rule_ramen RuleFood_Gohan rule_text_gohan ex_rule_text_01 ex_back_ramen chara_gohan" \
  "pasta 10 ex_rule_pasta RuleFood_Pan e_rule_text_pan e_ex_rule_text_01 ex_back_pasta chara_pan" \
  "boss 23 ex_rule_boss RuleFood_GohanPan k_ex_rule_text_boss k_ex_rule_text_01 ex_back_boss ex_chara_gohanpan" \
  "boss 40 ex_rule_boss RuleFood_GohanPan s_ex_rule_text_boss s_ex_rule_text_01 ex_back_boss ex_chara_gohanpan" \
  "ramen 41 ex_rule_ramen RuleFood_Gohan t_rule_text_gohan t_ex_rule_text_01 ex_back_ramen chara_gohan"; do
  set -- $c
  out=$(battle_ex "$1" 1 | sed '/tap StartButton/i show RuleImg\nshow RuleFood_Gohan\nshow RuleFood_Pan\nshow RuleFood_GohanPan\nshow RuleText\nshow RuleText_01' |
    sed '$a show BackImg\nshow CharaImg' | run "card-$1$2" "$2" |
    sed 's/^{"name":"\([^"]*\)","active":\([a-z]*\),"text":[^,]*,"picture":"\{0,1\}\([^",]*\)"\{0,1\},.*/\1 \2 \3/' |
    awk '$2 == "true" { print ($1 ~ /^RuleFood/ ? $1 : $3) }' | tr '\n' ' ')
  [ "$out" = "$3 $4 $5 $6 $7 $8 " ] || fail "the $1 card in language $2: $out"
done

# Back goes to the noodle stage select with its sound.
out=$( (battle_ex ramen 1; printf '%s\n' 'sounds' 'tap BackButton' 'wait 0.1' 'sounds' 'scene') | run back)
went_to SelectStageScene_Ex "$out" || fail "back: $out $(cat "$dir/err")"
grep -q '^sounds=se:1' <<<"$out" || fail "back's sound: $out"
echo "noodle battle: ok"
