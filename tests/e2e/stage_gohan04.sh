#!/usr/bin/env bash
# Rice stage 4 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock, and the end of play: by the lives
# when nobody touches the screen (the roe runs into whatever comes), at the
# first hit in challenge mode, and by the clock when the finger keeps it up
# and out of the way. Whatever ends it, the result screen comes and gets the
# score on show.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
start() { printf '%s\n' "field ismodegohan true" "field selectStage 4" "field isomakemode $1" 'load GohanStage04'; }
# The end of a run: the result screen comes and gets the score on show, and
# the closing countdown has sounded at most once. (That it is asked for only
# once is held by the stage's game tests.)
check_end() {
  local out="$1" what="$2"
  grep -qx "scene=ResultScene" <<<"$out" || fail "$what: play never ended: $(tail -n 3 <<<"$out")"
  local score result
  score=$(last_score "$out")
  result=$(handed_over_result "$out")
  [ -n "$score" ] && [ "$score" = "$result" ] || fail "$what: shown $score, result $result"
  countdowns=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:3')
  [ "$countdowns" -le 1 ] || fail "$what: the countdown played more than once"
  frames=$(frames_on_stage "$out")
}

# Nobody touches: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s;
# the roe runs into three pieces long before the clock runs out.
out=$( (start false; printf '%s\n' 'wait 0.1' 'sounds' 'show CanvasRule' 'show player' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'wait 2.45' 'show TimerText' 'show player' \
  'wait 1' 'show TimerText' 'show ScoreText'; watch_frames 3800) | run --seed 7)
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown player "$out" 1 | field active)" = false ] || fail "the roe ran on the rule card"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown player "$out" 2 | field active)" = true ] || fail "no roe in play: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
check_end "$out" "no input"
[ "$frames" -lt 3000 ] || fail "a roe nobody lifts lasted $frames frames"
hits=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:17')
[ "$hits" = 3 ] || fail "no input: $hits hits before the end, not 3"
echo "no input: ended $frames frames into the watch, score $(last_score "$out")" >&2

# Challenge mode: one life, so the first piece that is run into ends it.
out=$( (start true; printf '%s\n' 'wait 0.1' 'tap CanvasRule' 'wait 3.05'; watch_frames 1500) | run --seed 7)
check_end "$out" "challenge, no input"
hits=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:17')
[ "$hits" = 1 ] || fail "challenge: $hits hits before the end, not 1"

# The finger held for most of every two seconds: the roe hops at the
# ceiling's height, over much that comes, and scores for what it passes,
# eats or lands on, until the lives or the clock run out.
script=$(
  start false
  printf '%s\n' 'wait 0.1' 'tap CanvasRule' 'wait 3'
  for _ in $(seq 1 31); do printf '%s\n' 'pointer down 540 900'; watch_frames 99; printf '%s\n' 'pointer up 540 900'; watch_frames 21; done
)
out=$(run --seed 7 <<<"$script") || fail "hopping: $(cat "$dir/err")"
check_end "$out" "hopping"
seconds=$(awk -v n="$frames" 'BEGIN { printf "%.1f", n / 60 }')
awk -v t="$seconds" 'BEGIN { exit !(t <= 60.2) }' || fail "hopping: played $seconds s, past the clock"
[ "$(last_score "$out")" -gt 0 ] || fail "hopping scored nothing"
grep '^sounds=' <<<"$out" | grep -q 'se:16' || fail "hopping: no jump sound"
echo "hopping: ended $seconds s into play, score $(last_score "$out")" >&2

# A continue skips the card and starts from the score reached.
out=$(printf '%s\n' 'field ismodegohan true' 'field selectStage 4' 'field isContinue true' 'field resultScore 7' \
  'load GohanStage04' 'wait 0.1' 'show CanvasRule' 'wait 1' 'show StartText' 'wait 2' 'show ScoreText' 'show TimerText' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"
[ "$(shown TimerText "$out" | field text)" = 60 ] || fail "the clock is not full on a continue: $out"

# The card and the banner in each language.
check_languages GohanStage04 StartText stage_name_j stage_name rule_text
echo "rice stage 4: ok"
