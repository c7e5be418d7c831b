#!/usr/bin/env bash
# Bread stage 1 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock, and the end of play: by leaving
# the screen when nobody presses, and by the clock or the bomb when the bacon
# is kept flying. Whatever ends it, the result screen is asked for once and
# gets the score on show.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line (or $ for the last) of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
requests() { grep -c "scene 'ResultScene' does not exist" "$dir/err"; }

# The end of a run, shared by every way of playing: one request for the
# result screen, the score shown is the result, and the end is one of the
# stage's own: the clock at 0, the bacon out of the screen, or the bomb eaten.
check_end() {
  local out="$1" what="$2"
  [ "$(requests)" = 1 ] || fail "$what: the result screen was asked for $(requests) times"
  grep -qx "scene=PanStage01" <<<"$out" || fail "$what: left the stage: $out"
  local score result timer y face
  score=$(shown ScoreText "$out" '$' | field text)
  result=$(grep '^resultScore=' <<<"$out" | tail -n 1 | cut -d= -f2)
  [ -n "$score" ] && [ "$score" = "$result" ] || fail "$what: shown $score, result $result"
  timer=$(shown TimerText "$out" '$' | field text)
  y=$(shown player "$out" | field y)
  face=$(shown player "$out" | field picture)
  if [ "$timer" = 0 ]; then
    end=timeout
  elif [ "$face" = bacon_hit ]; then
    # Only the bomb's face stays; the cod roe's goes after a second.
    end=bomb
  elif awk -v y="$y" 'BEGIN { exit !(y < 0 || y > 1920) }'; then
    end=left
  else
    fail "$what: play ended with the clock at $timer, the bacon at $y and face $face"
  fi
  # The closing countdown sounds once, when the stage lives to 4 seconds left.
  local countdowns
  countdowns=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:3')
  [ "$countdowns" -le 1 ] || fail "$what: the countdown played $countdowns times"
  if [ "$end" = timeout ]; then
    [ "$countdowns" = 1 ] || fail "$what: no countdown before the time-out"
  fi
}

# Nobody presses: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s,
# then the bacon falls out of the screen.
out=$(printf '%s\n' 'load PanStage01' 'wait 0.1' 'sounds' 'show CanvasRule' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'wait 2.45' 'show TimerText' \
  'wait 1' 'show TimerText' 'wait 60' 'sounds' 'show ScoreText' 'show TimerText' 'show player' \
  'field resultScore' 'scene' | run --seed 7)
[ "$(sed -n 1p <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
check_end "$out" "no input"
[ "$end" = left ] || fail "a bacon nobody kicks ended by $end"

# Kept flying with a calm tap every 1.6 s: it eats, and the stage ends by the
# clock at 63 s or by the bomb before.
ends=""
for seed in 1 2 26; do
  script=$(
    printf '%s\n' 'load PanStage01' 'wait 0.1' 'tap CanvasRule' 'wait 3' 'show ScoreText'
    # A tap takes two frames: 3 s and 37 rounds of 1.6 s bring the clock to
    # 62.2 s after the card was tapped; then 62.8 s and 63.1 s.
    for _ in $(seq 1 37); do printf '%s\n' 'tap UpButton' 'wait 1.57'; done
    printf '%s\n' 'wait 0.6' 'show TimerText' 'wait 0.3' 'sounds' 'show ScoreText' 'show TimerText' 'show player' \
      'field resultScore' 'scene'
  )
  out=$(run --seed "$seed" <<<"$script")
  check_end "$out" "flying, seed $seed"
  [ "$end" != left ] || fail "seed $seed: a steadily kicked bacon left the screen"
  if [ "$end" = timeout ]; then
    [ "$(shown TimerText "$out" 1 | field text)" = 1 ] || fail "seed $seed: the clock ran out before 63 s: $out"
  fi
  grep '^sounds=' <<<"$out" | grep -q 'se:24' || fail "seed $seed: the kick made no sound"
  ends="$ends $end"
  echo "seed $seed: $end, score $(shown ScoreText "$out" "\$" | field text)" >&2
done
grep -q timeout <<<"$ends" || fail "no flight lasted to the end of the clock:$ends"

# A continue skips the card and starts from the score reached.
out=$(printf '%s\n' 'field isContinue true' 'field resultScore 120' 'load PanStage01' 'wait 0.1' \
  'show CanvasRule' 'wait 1' 'show StartText' 'wait 2' 'show ScoreText' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 120 ] || fail "the score did not carry over: $out"

# The card and the banner in each language.
for lang in 22:Stage1_Img_J:Stage1_RuleText:start_banner \
  10:Stage1_Img:e_Stage1_RuleText:e_start_banner \
  23:Stage1_Img:k_Stage1_RuleText:k_start_banner \
  40:Stage1_Img:s_Stage1_RuleText:s_start_banner \
  41:Stage1_Img:t_Stage1_RuleText:t_start_banner; do
  IFS=: read -r code name rules banner <<<"$lang"
  out=$(printf '%s\n' 'load PanStage01' 'wait 0.1' 'show Rule_StageName' 'show Rule_Text' \
    'tap CanvasRule' 'wait 1.1' 'show StartText' | run --lang "$code")
  got="$(shown Rule_StageName "$out" | field picture) $(shown Rule_Text "$out" | field picture) $(shown StartText "$out" | field picture)"
  [ "$got" = "$name $rules $banner" ] || fail "language $code shows $got"
done
echo "bread stage 1: ok"
