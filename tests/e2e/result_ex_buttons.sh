#!/usr/bin/env bash
# The noodle result screen's ways out: the continue (a rewarded video of its
# own type, reported to "ResultManager_Ex"), retry, back to the noodle stage
# select through an interstitial or at once, the collection and back again,
# and the pasta clear's post.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" --lang 22 2>"$dir/err"; }
stayed() { grep -qx "scene=ResultScene_Ex" <<<"$1" && ! grep -q "does not exist" "$dir/err"; }
# A game over on the second last-boss stage, a second after the launch (the
# ads are loaded by then).
result='wait 1
field isboss true
field selectStage 2
field resultScore 4
load ResultScene_Ex
wait 0.1
sounds'

# The face of a last-boss game over is the bread side's.
out=$(printf '%s\n' "$result" 'show GameOverFace' | run)
grep -q '"picture":"face_pan"' <<<"$out" || fail "the boss's face: $out"

# The continue: the video plays and holds every other button; watched and
# closed, the same stage again from the score reached.
out=$(printf '%s\n' "$result" 'tap RewardButton' 'wait 0.1' 'ads' 'call SelectBack' 'call SelectRetry' \
  'call SelectCollection' 'wait 0.1' 'sounds' 'scene' 'ads finish earned' 'wait 0.1' 'scene' \
  'field isContinue' 'field resultScore' 'wait 3' 'show score_txt' | run)
grep -q 'showing:rewarded' <<<"$(sed -n 2p <<<"$out")" || fail "no video: $out"
[ "$(sed -n 3,4p <<<"$out" | tr '\n' ' ')" = "sounds=se:1 scene=ResultScene_Ex " ] ||
  fail "buttons under a pending video: $out"
went_to BossExStage02 "$out" || fail "the continue went nowhere: $out"
# The stage takes the continue: it clears the flag and plays on from the score.
[ "$(tail -n 3 <<<"$out" | head -n 2 | tr '\n' ' ')" = "isContinue=false resultScore=4 " ] &&
  grep -q '"name":"score_txt".*"text":"004"' <<<"$out" || fail "continue: $out"

# Closed early: the screen stays and works.
out=$(printf '%s\n' "$result" 'tap RewardButton' 'wait 0.1' 'ads finish early' 'wait 0.1' 'scene' \
  'field isContinue' 'tap RetryButton' 'wait 0.1' 'scene' 'field isContinue' | run)
[ "$(sed -n 2,3p <<<"$out" | tr '\n' ' ')" = "scene=ResultScene_Ex isContinue=false " ] ||
  fail "an unearned video: $out"
went_to BossExStage02 "$out" || fail "retry after an unearned video went nowhere: $out"

# Retry forgets found cards and starts from 0; the ramen and pasta stages by
# their own names.
for side in isramen:GohanExStage03 ispasta:PanExStage03; do
  out=$(printf '%s\n' 'wait 1' "field ${side%%:*} true" 'field selectStage 3' 'field resultScore 1' \
    'load ResultScene_Ex' 'wait 0.1' 'field getcards 1,2' 'field isContinue true' 'tap RetryButton' \
    'wait 0.1' 'scene' 'field getcards' 'field isContinue' | run)
  went_to "${side#*:}" "$out" || fail "retry of ${side%%:*} went nowhere: $out"
  [ "$(tail -n 2 <<<"$out" | tr '\n' ' ')" = "getcards= isContinue=false " ] || fail "retry: $out"
done

# Back with an interstitial ready: it shows, and the stage select waits for it.
out=$(printf '%s\n' "$result" 'tap BackButton' 'wait 1' 'ads' 'sounds' 'scene' | run)
grep -q 'showing:interstitial' <<<"$out" || fail "no interstitial on back: $out"
grep -q '^sounds=se:1' <<<"$out" || fail "back made no sound: $out"
stayed "$out" || fail "left before the interstitial closed: $out"
out=$(printf '%s\n' "$result" 'field getcards 3,5' 'tap BackButton' 'wait 1' 'ads finish early' \
  'wait 0.1' 'ads' 'scene' 'field getcards' | run)
grep -q 'showing:none' <<<"$out" || fail "the interstitial stayed: $out"
went_to SelectStageScene_Ex "$out" || fail "closing the interstitial went nowhere: $out"
# Back leaves the cards alone, unlike the main result screen.
[ "$(tail -n 1 <<<"$out")" = "getcards=3,5" ] || fail "back forgot the cards: $out"

# None ready: straight back.
out=$(printf '%s\n' "$result" 'ads interstitial none' 'tap BackButton' 'wait 0.1' 'ads' 'scene' | run)
grep -q 'showing:interstitial' <<<"$out" && fail "an interstitial showed: $out"
went_to SelectStageScene_Ex "$out" || fail "back without an interstitial went nowhere: $out"

# The collection, coming back to this screen.
out=$(printf '%s\n' "$result" 'field ismenmode true' 'field getcards 3' 'tap CollectionButton' \
  'wait 0.1' 'scene' 'field collection_back_type' 'field getcards' 'call PushBackSelectButton' \
  'wait 0.1' 'scene' | run)
went_to MenuScene_Ex "$out" || fail "collection went nowhere: $out"
grep -qx 'collection_back_type=1' <<<"$out" || fail "collection_back_type: $out"
grep -qx 'getcards=' <<<"$out" || fail "the collection kept the cards: $out"
[ "$(tail -n 1 <<<"$out")" = "scene=ResultScene_Ex" ] || fail "the collection did not come back: $out"

# A pasta clear's post in Japanese names the pasta side's noodle mode.
out=$(printf '%s\n' 'field ispasta true' 'field selectStage 2' 'field resultScore 800' \
  'load ResultScene_Ex' 'wait 0.1' 'tap TwitterButton' 'urls' | run)
# "パンのメンモード ステージ" "2" "クリア! 記録 " "800"
grep -q 'text=.*%E3%83%91%E3%83%B3%E3%81%AE%E3%83%A1%E3%83%B3%E3%83%A2%E3%83%BC%E3%83%89%20%E3%82%B9%E3%83%86%E3%83%BC%E3%82%B8.*2%E3%82%AF%E3%83%AA%E3%82%A2%21%20%E8%A8%98%E9%8C%B2%20800' <<<"$out" ||
  fail "the pasta post: $out"
echo "noodle result buttons: ok"
