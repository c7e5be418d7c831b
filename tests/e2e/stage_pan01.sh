#!/usr/bin/env bash
# Bread stage 1 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock, and the end of play: by leaving
# the screen when nobody presses, and by the clock or the bomb when the bacon
# is kept flying. Whatever ends it, the result screen comes once and gets
# the score on show.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
# The end of a run, shared by every way of playing: the result screen comes
# and gets the score on show, and the closing countdown has sounded at most
# once. (That it is asked for only once is held by the stage's game tests.)
check_end() {
  local out="$1" what="$2"
  grep -qx "scene=ResultScene" <<<"$out" || fail "$what: play never ended: $(tail -n 3 <<<"$out")"
  local score result sounds
  score=$(last_score "$out")
  result=$(handed_over_result "$out")
  [ -n "$score" ] && [ "$score" = "$result" ] || fail "$what: shown $score, result $result"
  sounds=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n')
  [ "$(grep -cx 'se:3' <<<"$sounds")" -le 1 ] || fail "$what: the countdown played more than once"
  frames=$(frames_on_stage "$out")
}

# Nobody presses: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s,
# then the bacon falls out of the screen long before the clock runs out.
out=$( (printf '%s\n' 'field ismodegohan false' 'field selectStage 1' 'load PanStage01' 'wait 0.1' 'sounds' 'show CanvasRule' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'wait 2.45' 'show TimerText' \
  'wait 1' 'show TimerText' 'show ScoreText'; watch_frames 3600) | run --seed 7)
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
check_end "$out" "no input"
[ "$frames" -lt 600 ] || fail "a bacon nobody kicks stayed $frames frames after the clock started"

# Kept flying with a calm tap every 1.6 s: it eats, and the stage ends by the
# clock 63 s after the tap, or by the bomb before.
lasted=0
for seed in 1 2 26; do
  script=$(
    printf '%s\n' 'field ismodegohan false' 'field selectStage 1' 'load PanStage01' 'wait 0.1' 'tap CanvasRule' 'wait 3'
    # A tap takes two frames: each round is 1.6 s.
    for _ in $(seq 1 40); do printf '%s\n' 'tap UpButton'; watch_frames 94; done
  )
  # Once the result screen is up there is no button left to tap.
  out=$(run --seed "$seed" <<<"$script") || grep -q "no object named 'UpButton'" "$dir/err" ||
    fail "seed $seed: $(cat "$dir/err")"
  check_end "$out" "flying, seed $seed"
  # Play time: the frames watched and the two of each tap before the end;
  # the clock runs out after 60 s of it.
  seconds=$(awk -v n="$frames" 'BEGIN { printf "%.1f", (n + 2 * int((n + 93) / 94)) / 60 }')
  awk -v t="$seconds" 'BEGIN { exit !(t <= 60.2) }' || fail "seed $seed: played $seconds s, past the clock"
  if awk -v t="$seconds" 'BEGIN { exit !(t >= 59.9) }'; then
    lasted=$((lasted + 1))
    [ "$(grep '^sounds=' <<<"$out" | grep -o 'se:3' | wc -l)" = 1 ] || fail "seed $seed: no countdown before the time-out"
  fi
  echo "seed $seed: ended $seconds s into play, score $(last_score "$out")" >&2
done
[ "$lasted" -ge 1 ] || fail "no flight lasted to the end of the clock"

# A continue skips the card and starts from the score reached.
out=$(printf '%s\n' 'field isContinue true' 'field resultScore 120' 'load PanStage01' 'wait 0.1' \
  'show CanvasRule' 'wait 1' 'show StartText' 'wait 2' 'show ScoreText' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 120 ] || fail "the score did not carry over: $out"

# The card and the banner in each language.
check_languages PanStage01 StartText Stage1_Img_J Stage1_Img Stage1_RuleText
echo "bread stage 1: ok"
