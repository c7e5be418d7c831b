#!/usr/bin/env bash
# A lost battle's ending: the side's lose picture, its lose panel and the
# lose stamp; retry goes back to the battle of the mode; the hint is bought
# with a rewarded video (none ready, closed early, earned), and asked again in
# the same ending it comes without one. The panel's buttons and the hint come
# in the device's language, and in a language the game does not know, the
# unprefixed pictures.
source "$(dirname "$0")/ending_lib.bash"

out=$( (ending ismodegohan=true ending_type=3; printf '%s\n' "$to_result" 'show End05_Result' \
  'show ResultAnim' 'show End05_Result_G_L' 'show End05_Result_P_L' 'show HintBtn' 'show Retry' \
  'ads rewarded none' 'sounds' 'tap HintBtn' 'wait 0.1' 'ads' 'sounds' 'show hintView' \
  'ads rewarded ready' 'tap HintBtn' 'tap HintBtn' 'tap Retry' 'call TapScreen' 'wait 3' 'ads' \
  'ads finish early' 'wait 0.1' 'show hintView' \
  'ads rewarded ready' 'tap HintBtn' 'ads finish earned' 'wait 0.1' 'show hintView' 'show HintImg' \
  'tap CloseHintButton' 'show hintView' 'ads rewarded none' 'tap HintBtn' 'wait 0.1' 'ads' \
  'show hintView' 'tap CloseHintButton' 'sounds' 'tap Retry' 'wait 0.1' 'sounds' 'scene') | run lose)
n=0
next() { n=$((n + 1)); line=$(at $n "$out"); }
next; [ "$(picture "$line")" = "end_05_g_lose" ] && active "$line" || fail "the lose picture: $line"
next; [ "$(picture "$line")" = "stamp_lose" ] && active "$line" || fail "the lose stamp: $line"
next; active "$line" || fail "the rice lose panel: $line"
next; active "$line" && fail "the bread lose panel on a rice loss: $line"
next; [ "$(picture "$line")" = "col_hint" ] && active "$line" || fail "the hint button: $line"
next; [ "$(picture "$line")" = "retry" ] && active "$line" || fail "the retry button: $line"
next  # the pages' sounds
next; grep -q 'showing:none' <<<"$line" || fail "a video with none ready: $line"
next; [ "$line" = "sounds=se:1" ] || fail "the hint press: $line"
next; active "$line" && fail "a hint with no video: $line"
# Pressed twice, retry and a tap on the page under the video: one video, and
# the result page stays.
next; grep -q 'showing:rewarded' <<<"$line" || fail "no video: $line"
next; active "$line" && fail "a hint from a video closed early: $line"
next; active "$line" || fail "the hint of a watched video: $line"
next; [ "$(picture "$line")" = "hint_main" ] || fail "the main story's hint: $line"
next; active "$line" && fail "the hint not closed: $line"
next; grep -q 'showing:none' <<<"$line" || fail "a second video for a watched hint: $line"
next; active "$line" || fail "the watched hint again: $line"
next; [ "$line" = "sounds=se:1,se:1,se:1" ] || fail "the hint presses (the one under the video is not taken): $line"
next; [ "$line" = "sounds=se:1,bgm:2" ] || fail "the retry's sound and the battle's music: $line"
next; [ "$line" = "scene=TransformScene" ] || fail "retry led to the battle: $line"

# The way on after a loss is the stage select, and the hint number follows the
# kind of battle: challenge mode, noodle mode, the last boss.
for case in "isomakemode=true:End05_Result_OK_G_L:hint_omake:SelectStageScene" \
  "ismenmode=true isramen=true selectStage=2:End05_Result_EX02_G_L:hint_men:SelectStageScene_Ex" \
  "ismenmode=true selectStage=1:End05_Result_EX01_P_L:hint_men:SelectStageScene_Ex" \
  "ismenmode=true isboss=true:End05_Result_EXLB_L:hint_boss:SelectStageScene_Ex"; do
  IFS=: read -r fields panel hint way <<<"$case"
  # shellcheck disable=SC2086
  res=$( (ending ismodegohan=true ending_type=3 $fields; printf '%s\n' "$to_result" "show $panel" \
    'show End05_Result' 'ads rewarded ready' 'tap HintBtn' 'ads finish earned' 'wait 0.1' 'show HintImg' \
    'tap CloseHintButton' "$leave" 'scene') | run "lose-$panel")
  active "$(at 1 "$res")" || fail "$fields: the panel $panel: $res"
  active "$(at 2 "$res")" && fail "$fields: the main story's result picture: $res"
  [ "$(picture "$(at 3 "$res")")" = "$hint" ] || fail "$fields: the hint $hint: $res"
  went_to "$way" "$(at 4 "$res")" || fail "$fields: the way on to $way: $res"
done

# Retry in noodle mode goes to the noodle battle.
res=$( (ending ismenmode=true isboss=true ending_type=3; printf '%s\n' "$to_result" 'tap Retry' 'wait 0.1' \
  'scene') | run retry-ex)
went_to TransformScene_Ex "$res" || fail "the noodle retry: $res $(cat "$dir/err")"

# The panel's and the hint's pictures by language; a French device (1) takes
# the unprefixed ones, as a Japanese one keeps the scene's.
for case in 10:e_col_hint:e_retry:e_hint_main 23:k_col_hint:k_retry:k_hint_main \
  41:t_col_hint:t_retry:t_hint_main 1:col_hint:retry:hint_main; do
  IFS=: read -r code hintbtn retry hint <<<"$case"
  res=$( (ending ismodegohan=false ending_type=3; printf '%s\n' "$to_result" 'show HintBtn' 'show Retry' \
    'ads rewarded ready' 'tap HintBtn' 'ads finish earned' 'wait 0.1' 'show HintImg' 'show End05_Result_P_L') |
    run "lang-$code" "$code")
  [ "$(picture "$(at 1 "$res")") $(picture "$(at 2 "$res")") $(picture "$(at 3 "$res")")" = \
    "$hintbtn $retry $hint" ] || fail "language $code: $res"
  active "$(at 4 "$res")" || fail "language $code: the bread lose panel: $res"
done
echo "ending, lost battle: ok"
