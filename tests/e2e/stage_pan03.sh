#!/usr/bin/env bash
# Bread stage 3 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock, and the end of play: with nobody
# at the buttons, and with Catch held down all along, so every egg that comes
# down the bread's lane is caught. Whatever ends it (the clock 63 s after the
# tap, or the apples taking the three lives), the result screen gets the
# score on show. In challenge mode only the clock ends it. A continue skips
# the card and starts from the score reached.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
# From the clock's 59 at 4.5 s to its time-out at 63 s.
to_time_out=$(((63 * 60 - 270)))
check_end() {
  local out="$1" what="$2"
  grep -qx "scene=ResultScene" <<<"$out" || fail "$what: play never ended: $(tail -n 3 <<<"$out")"
  local score result countdowns
  score=$(last_score "$out")
  result=$(handed_over_result "$out")
  [ -n "$score" ] && [ "$score" = "$result" ] || fail "$what: shown $score, result $result"
  frames=$(frames_on_stage "$out")
  countdowns=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:3')
  if [ "$frames" -ge $((to_time_out - 2)) ]; then
    [ "$frames" -le $((to_time_out + 2)) ] || fail "$what: still playing $frames frames in"
    [ "$countdowns" = 1 ] || fail "$what: the countdown played $countdowns times before the time-out"
  else
    # Ended early: only the apples can do that, by the last life.
    [ "$(grep -c '^sounds=.*se:30' <<<"$out")" -ge 1 ] || fail "$what: ended early with no apple"
    [ "$countdowns" -le 1 ] || fail "$what: the countdown played $countdowns times"
  fi
  echo "$what: $frames frames after 59 on the clock, score $score" >&2
}
preamble() {
  printf '%s\n' 'field ismodegohan false' 'field selectStage 3' 'load PanStage03' 'wait 0.1' 'sounds' \
    'show CanvasRule' 'tap CanvasRule' 'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' \
    'wait 2.45' 'show TimerText' "$@" 'wait 1' 'show TimerText'
}

# Nobody at the buttons: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s.
out=$( (preamble; watch_frames 3600) | run --seed 7) || fail "the script stopped: $(cat "$dir/err")"
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
check_end "$out" "no input"
[ "$(last_score "$out")" = 0 ] || fail "points with nobody at the buttons"

# Catch held down from half a second into play: eggs in the middle lane are caught.
scored=0
for seed in 1 2 3; do
  out=$( (preamble 'press CatchButton'; watch_frames 3600) | run --seed "$seed") ||
    fail "seed $seed: $(cat "$dir/err")"
  check_end "$out" "catch held, seed $seed"
  [ "$(last_score "$out")" -gt 0 ] && scored=$((scored + 1))
done
[ "$scored" -ge 1 ] || fail "a held Catch never caught an egg"

# Challenge mode with Catch held: no lives on show, and apples cannot end it
# before the clock.
out=$( (printf '%s\n' 'field isomakemode true'; preamble 'press CatchButton' 'show Life01'; watch_frames 3600) |
  run --seed 5) || fail "challenge: $(cat "$dir/err")"
[ "$(shown Life01 "$out" | field active)" = false ] || fail "lives shown in challenge mode: $out"
check_end "$out" "challenge, catch held"
[ "$frames" -ge $((to_time_out - 2)) ] || fail "challenge mode ended before the clock: $frames frames"

# A continue skips the card and starts from the score reached.
out=$(printf '%s\n' 'field ismodegohan false' 'field selectStage 3' 'field isContinue true' 'field resultScore 7' \
  'load PanStage03' 'wait 0.1' 'show CanvasRule' 'wait 1' 'show StartText' 'wait 2' 'show ScoreText' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"

# The card, the banner and the catch button in each language.
check_languages PanStage03 StartText stage_name_j stage_name rule_text CatchButton=btn_catch
echo "bread stage 3: ok"
