#!/usr/bin/env bash
# The main story closes: a battle won on the rice side hands over to the
# ending, whose five pages play with their effects (37 to 41) and the look
# the battle has just kept; the first win announces the ramen opponent,
# stores the first-win key and leads to the title, where challenge and noodle
# mode are open now. A second win goes straight back to the stage select.
source "$(dirname "$0")/ending_lib.bash"

all_rice=$(own G01_Item_4 G02_Item_4 G03_Item_4 G04_Item_4 G05_Item_4 G01_Item_3 G02_Item_3 G03_Item_3)
first=$( (echo "$all_rice"; echo 'set FIRST_POP 1'; battle true false; put 3 7 11 15 19 2 6 10
  printf '%s\n' 'tap OKButton' 'wait 0.1' 'scene' 'get FIRST_WIN_GOHAN' 'sounds' \
  "$page0" 'show MessageImg01' 'sounds' \
  "$page1" 'show MessageImg02' 'show MessageImg02_Flame' 'show CustomChara' 'sounds' \
  'tap TapScreen' 'wait 1.0' 'wait 1.4' 'show end_03_text01' 'wait 0.2' 'show end_03_text01' \
  'show end_03_text02' 'wait 1.0' 'show end_03_text02' 'tap TapScreen' 'sounds' 'show StartButton' \
  "$page3" 'show end_04' 'show StartButton' 'sounds' \
  "$page4" 'show End05_Result' 'show ResultAnim' 'show End05_Result_G_L' 'sounds' \
  'get FIRST_WIN_GOHAN' "$leave" 'call SelectNext' 'tap TapScreen' 'sounds' "$next_up" \
  'show NextView' 'show NextViewChara' 'show NextViewTxt' 'show NextBtn01' 'show NextBtn02' \
  'get FIRST_WIN_GOHAN' 'get DRAW_G' 'tap NextBtn01' 'wait 0.5' 'tap NextBtn01' 'call SelectNext' \
  'wait 1.1' 'sounds' 'scene' 'show After_OmakeButton' 'show After_MenButton') | run first)
n=0
next() { n=$((n + 1)); line=$(at $n "$first"); }
next; [ "$line" = "scene=EndingScene" ] || fail "the won battle handed over: $first"
next; [ "$line" = "FIRST_WIN_GOHAN=0" ] || fail "the battle wrote the first win: $line"
next  # the battle's sounds
next; [ "$(picture "$line")" = "msg_ed01_g" ] && active "$line" || fail "page 0's words: $line"
next; [ "$line" = "sounds=se:37" ] || fail "page 0's effect: $line"
next; [ "$(picture "$line")" = "msg_ed02_g" ] && active "$line" || fail "page 1's words: $line"
next; active "$line" || fail "page 1's frame: $line"
next; [ "$(picture "$line")" = "customize_g_1.png" ] && active "$line" || fail "page 1's look: $line"
grep -q '"color":\[1,1,1,1.02\]' <<<"$line" || fail "the look fades in with the page: $line"
next; [ "$line" = "sounds=se:1,se:38" ] || fail "page 1's effect: $line"
# "Iza" 1.5 s after the face-off comes up, "Shoubu" 1 s after that; a tap
# before the face-off has faded out is not taken.
next; active "$line" && fail "Iza before 1.5 s: $line"
next; active "$line" || fail "Iza after 1.5 s: $line"
next; active "$line" && fail "Shoubu with Iza: $line"
next; active "$line" || fail "Shoubu 1 s after Iza: $line"
next; [ "$line" = "sounds=se:1,se:39" ] || fail "the face-off's effect, the early tap: $line"
next; active "$line" && fail "the start button during the face-off: $line"
next; [ "$(picture "$line")" = "msg_ed04" ] && active "$line" || fail "page 3 after the face-off left by itself: $line"
next; active "$line" || fail "the start button back after the face-off: $line"
next; [ "$line" = "sounds=se:40" ] || fail "page 3's effect: $line"
next; [ "$(picture "$line")" = "end_05_g_win" ] && active "$line" || fail "the win picture: $line"
next; [ "$(picture "$line")" = "stamp_win" ] && active "$line" || fail "the win stamp: $line"
next; active "$line" && fail "a lose panel on a win: $line"
next; [ "$line" = "sounds=se:1,se:41" ] || fail "page 4's effect: $line"
next; [ "$line" = "FIRST_WIN_GOHAN=0" ] || fail "the first win is the way on's to write: $line"
# While the view comes, neither its button nor a tap on the page does anything.
next; [ "$line" = "sounds=se:1" ] || fail "pressed while the view came: $line"
next; [ "$(picture "$line")" = "battle_back_green" ] && active "$line" || fail "the view: $line"
next; [ "$(picture "$line")" = "battle_sr" ] && active "$line" || fail "the ramen opponent: $line"
next; [ "$(picture "$line")" = "battle26" ] && active "$line" || fail "the announcement: $line"
next; active "$line" || fail "NEXT shown: $line"
next; active "$line" && fail "the step button shown: $line"
next; [ "$line" = "FIRST_WIN_GOHAN=1" ] || fail "the first win kept: $line"
next; [ "$line" = "DRAW_G=0" ] || fail "a draw breakfast written: $line"
# Pressed again while the mask rises: one sound, one load.
next; [ "$line" = "sounds=se:1,bgm:1" ] || fail "NEXT pressed three times, or no title music: $line"
next; [ "$line" = "scene=TitleScene" ] || fail "NEXT led to the title: $line"
next; grep -q '"color":\[1,1,1,1\]' <<<"$line" || fail "challenge mode open: $line"
next; grep -q '"color":\[1,1,1,1\]' <<<"$line" || fail "noodle mode open: $line"
fx=$(effects "$first")
[ "$fx" = "se:37 se:38 se:39 se:40 se:41 " ] || fail "the pages' effects in order: $fx"

# The second win on the same save: the same pages, then the stage select.
second=$( (echo "$all_rice"; battle true false; put 3 7 11 15 19 2 6 10
  printf '%s\n' 'tap OKButton' 'wait 0.1' "$page0" "$page1" 'show CustomChara' "$page2" "$page3" \
  "$page4" "$leave" 'scene' 'get FIRST_WIN_GOHAN') | run first)
[ "$(picture "$(at 1 "$second")")" = "customize_g_2.png" ] || fail "the second look: $second"
[ "$(at 2 "$second")" = "scene=SelectStageScene" ] || fail "the second win's way on: $second"
[ "$(at 3 "$second")" = "FIRST_WIN_GOHAN=1" ] || fail "the second win: $second"

# The bread side's first win announces the pasta opponent in English.
out=$( (ending ismodegohan=false ending_type=1; printf '%s\n' "$page0" 'show MessageImg01' "$page1" \
  'show MessageImg02' "$page2" "$page3" 'show end_04' "$page4" 'show End05_Result' 'show ResultAnim' \
  "$leave" "$next_up" 'show NextView' 'show NextViewChara' 'show NextViewTxt' 'show NextBtn01' \
  'get FIRST_WIN_PAN' 'get FIRST_WIN_GOHAN') | run bread 10 | while read -r l; do
  case $l in '{'*) picture "$l" ;; *) echo "$l" ;; esac; done | tr '\n' ' ')
expected="msg_ed01_p_e msg_ed02_p_e msg_ed04_e end_05_p_win_e stamp_win_e battle_back_pink battle_sp battle27_e "
expected+="e_btn_next FIRST_WIN_PAN=1 FIRST_WIN_GOHAN=0 "
[ "$out" = "$expected" ] || fail "the bread side in English: $out"
# A player who taps all the time, every 0.1 s: the pages never stall nor
# skip, each effect plays once, and the view comes once.
out=$( (ending ismodegohan=true ending_type=1; for _ in $(seq 300); do printf '%s\n' 'tap TapScreen' 'wait 0.1'; done
  printf '%s\n' 'sounds' 'show NextView' 'show NextBtn01' 'get FIRST_WIN_GOHAN') | run hasty)
[ "$(effects "$out")" = "se:37 se:38 se:39 se:40 se:41 " ] || fail "tapped all the time: $(effects "$out")"
active "$(at 2 "$out")" && active "$(at 3 "$out")" || fail "no view after all the taps: $out"
[ "$(at 4 "$out")" = "FIRST_WIN_GOHAN=1" ] || fail "tapped all the time: $out"
echo "ending, first win: ok"
