#!/usr/bin/env bash
# Continue through a rewarded video: a video watched and closed restarts the
# stage from the score reached, found cards and all; any other end leaves the
# screen as it was, with every button working; while a video is pending the
# other buttons and a second press do nothing.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }
left() { grep -q "does not exist" "$dir/err" || ! grep -qx "scene=ResultScene" <<<"$1"; }
# A game over on the given side and stage with the given score.
result() {
  printf '%s\n' 'wait 1' "field ismodegohan $1" "field selectStage $2" "field resultScore $3" \
    'load ResultScene' 'wait 0.1' 'sounds'
}

# Rice stage 2 with 7: the video plays; back, retry, collection and the
# continue itself wait for it.
out=$( (result true 2 7; printf '%s\n' 'tap RewardButton' 'wait 0.1' 'ads' 'sounds' \
  'call SelectReword' 'call SelectBack' 'call SelectRetry' 'call SelectCollection' 'wait 0.1' \
  'sounds' 'ads' 'scene') | run)
grep -q 'showing:rewarded' <<<"$(sed -n 2p <<<"$out")" || fail "no video: $out"
[ "$(sed -n 3p <<<"$out")" = "sounds=se:1" ] || fail "the press: $out"
[ "$(sed -n 4p <<<"$out")" = "sounds=" ] || fail "buttons under a pending video made sounds: $out"
grep -q 'showing:rewarded' <<<"$(sed -n 5p <<<"$out")" || fail "the video was dropped: $out"
left "$out" && fail "left the result screen under a pending video: $out"

# Watched and closed: the stage again, continuing from 7.
out=$( (result true 2 7; printf '%s\n' 'tap RewardButton' 'wait 0.1' 'ads finish earned' 'wait 0.1' \
  'scene' 'field isContinue' 'field resultScore') | run)
went_to GohanStage02 "$out" || fail "the continue went nowhere: $out"
[ "$(tail -n 2 <<<"$out" | tr '\n' ' ')" = "isContinue=true resultScore=7 " ] || fail "continue: $out"

# Bread stage 5 keeps the pairs it has found through the continue...
out=$( (result false 5 0; printf '%s\n' 'field getcards 2,7,4' 'tap RewardButton' 'wait 0.1' \
  'ads finish earned' 'wait 0.1' 'scene' 'field getcards' 'field isContinue') | run)
went_to PanStage05 "$out" || fail "the bread continue went nowhere: $out"
[ "$(tail -n 2 <<<"$out" | tr '\n' ' ')" = "getcards=2,7,4 isContinue=true " ] ||
  fail "the bread continue: $out"
# ...and a retry starts it afresh.
out=$( (result false 5 0; printf '%s\n' 'field getcards 2,7,4' 'tap RetryButton' 'wait 0.1' 'scene' \
  'field getcards' 'field isContinue' 'sounds') | run)
went_to PanStage05 "$out" || fail "retry went nowhere: $out"
# The press, then the stage's own music as it loads.
[ "$(tail -n 3 <<<"$out" | tr '\n' ' ')" = "getcards= isContinue=false sounds=se:1,bgm:2 " ] ||
  fail "retry: $out"

# Closed early, failed while playing, failing to show: the screen stays and
# works; the video can be tried again, and retry starts from 0.
for case in 'always:ads finish early' 'always:ads finish fail' 'display_error:wait 0.1'; do
  fill=${case%%:*} end=${case#*:}
  out=$( (result true 2 7; printf '%s\n' 'tap RewardButton' 'wait 0.1' "$end" 'wait 0.5' 'scene' \
    'sounds' 'tap RewardButton' 'wait 0.1' 'sounds') | GP_ADS_FILL=$fill run)
  left "$out" && fail "'$case' left the screen: $out"
  # A press that was let through sounds; one still locked out would not.
  [ "$(tail -n 1 <<<"$out")" = "sounds=se:1" ] || fail "no second try after '$case': $out"
  out=$( (result true 2 7; printf '%s\n' 'tap RewardButton' 'wait 0.1' "$end" 'wait 0.5' \
    'tap RetryButton' 'wait 0.1' 'scene' 'field isContinue') | GP_ADS_FILL=$fill run)
  went_to GohanStage02 "$out" || fail "retry after '$case' went nowhere: $out"
  [ "$(tail -n 1 <<<"$out")" = "isContinue=false" ] || fail "retry after '$case': $out"
done

# No video ready: the press sounds and nothing more; the screen stays usable.
out=$( (result true 2 7; printf '%s\n' 'ads rewarded none' 'tap RewardButton' 'wait 0.1' 'ads' 'sounds' \
  'tap BackButton' 'wait 1' 'ads') | run)
grep -q 'showing:none' <<<"$(sed -n 2p <<<"$out")" || fail "a video without one ready: $out"
[ "$(sed -n 3p <<<"$out")" = "sounds=se:1" ] || fail "the press without a video: $out"
grep -q 'showing:interstitial' <<<"$(tail -n 1 <<<"$out")" || fail "back after no video: $out"

# Without any ad service the continue button only sounds.
out=$( (result true 2 7; printf '%s\n' 'tap RewardButton' 'wait 0.5' 'sounds' 'tap RetryButton' \
  'wait 0.1' 'scene') | GP_ADS_FILL=never run)
grep -qx 'sounds=se:1' <<<"$out" || fail "continue with no fill: $out"
went_to GohanStage02 "$out" || fail "retry with no fill went nowhere: $out"
echo "result continue: ok"
