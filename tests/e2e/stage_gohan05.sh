#!/usr/bin/env bash
# Rice stage 5 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock and its countdown, the time-out
# when nobody throws, a pull that lands on the bed and one that falls short,
# and a continue that starts from the score reached.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
stage() { printf '%s\n' 'field ismodegohan true' 'field selectStage 5' 'load GohanStage05' 'wait 0.1'; }

# Nobody throws: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s,
# the countdown once, and the result screen at the time-out, 63 s after the
# tap, with the score on show.
out=$( (stage; printf '%s\n' 'sounds' 'show CanvasRule' 'tap CanvasRule' 'wait 0.9' 'show StartAnime' \
  'wait 0.2' 'show StartAnime' 'show BackButton' 'wait 2.4' 'show TimerText' 'wait 1' 'show TimerText' \
  'wait 57.9' 'show Life03' 'sounds'; watch_frames 90) | run --seed 3) || fail "the script stopped: $(cat "$dir/err")"
[ "$(grep -m1 '^sounds=' <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartAnime "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartAnime "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown BackButton "$out" | field active)" = false ] || fail "back button during the banner: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $(shown TimerText "$out" 1)"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $(shown TimerText "$out" 2)"
[ "$(shown Life03 "$out" | field active)" = true ] || fail "a life lost with nobody throwing: $out"
sounds=$(grep '^sounds=' <<<"$out" | cut -d= -f2 | tr ',' '\n')
[ "$(grep -cx 'se:3' <<<"$sounds")" = 1 ] || fail "the countdown did not play once: $(tr '\n' , <<<"$sounds")"
grep -qx "scene=ResultScene" <<<"$out" || fail "no result screen at the time-out: $(tail -n 5 <<<"$out")"
frames=$(frames_on_stage "$out")
# 62.4 s after the tap when the watch began: the time-out comes 0.6 s later.
[ "$frames" -ge 30 ] && [ "$frames" -le 40 ] || fail "the time-out came $frames frames into the watch"
score=$(last_score "$out")
[ "$score" = 0 ] && [ "$(handed_over_result "$out")" = "$score" ] ||
  fail "result $(handed_over_result "$out") is not the score shown ($score)"

# One pull straight back from the bed lands the vegetable on it: a point a
# second after the hit. A pull under 20 pixels stops at once: a life a
# second later.
out=$( (stage; printf '%s\n' 'tap CanvasRule' 'wait 3.2' 'show ball' 'show obj01' 'sounds') | run --seed 3) ||
  fail "the script stopped: $(cat "$dir/err")"
bx=$(shown ball "$out" | field x)
by=$(shown ball "$out" | field y)
tx=$(shown obj01 "$out" | field x)
ty=$(shown obj01 "$out" | field y)
# 250 pixels of pull, away from the bed.
read -r dx dy < <(awk -v bx="$bx" -v by="$by" -v tx="$tx" -v ty="$ty" \
  'BEGIN { x = tx - bx; y = ty - by; l = sqrt(x * x + y * y); printf "%.1f %.1f\n", -250 * x / l, -250 * y / l }')
out=$( (stage; printf '%s\n' 'tap CanvasRule' 'wait 3.2' 'sounds' "drag ball $dx $dy 0.2" 'wait 2.2' \
  'show ScoreText' 'show Life03' 'sounds' 'show ball' 'drag ball 0 15 0.1' 'wait 0.5' 'show Hantei' \
  'show Life03' 'wait 0.6' 'show Life03' 'show ScoreText' 'sounds') | run --seed 3) ||
  fail "the script stopped: $(cat "$dir/err")"
[ "$(shown ScoreText "$out" 1 | field text)" = 1 ] || fail "the pull at the bed did not score: $out"
[ "$(shown Life03 "$out" 1 | field active)" = true ] || fail "a hit cost a life: $out"
[ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=se:20,se:21" ] || fail "hit sounds: $out"
[ "$(shown ball "$out" | field y)" = 1440 ] || fail "the next vegetable is not in the slingshot: $out"
[ "$(shown Hantei "$out" | field picture)" = batsu ] || fail "no miss mark: $out"
[ "$(shown Life03 "$out" 2 | field active)" = true ] || fail "the short pull cost a life at once: $out"
[ "$(shown Life03 "$out" 3 | field active)" = false ] || fail "the short pull cost no life: $out"
[ "$(shown ScoreText "$out" 2 | field text)" = 1 ] || fail "the short pull scored: $out"
[ "$(grep '^sounds=' <<<"$out" | sed -n 3p)" = "sounds=se:20,se:22" ] || fail "miss sounds: $out"

# A continue skips the card, plays the banner and starts from the score reached.
out=$( (printf '%s\n' 'field isContinue true' 'field resultScore 7'; stage; printf '%s\n' 'show CanvasRule' \
  'wait 1' 'show StartAnime' 'wait 2.4' 'show ScoreText' 'show TimerText') | run) ||
  fail "the script stopped: $(cat "$dir/err")"
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartAnime "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"
[ "$(shown TimerText "$out" | field text)" = 60 ] || fail "the clock on a continue: $out"

# The card and the banner in each language.
check_languages GohanStage05 StartAnime stage_name_j stage_name rule_text
echo "rice stage 5: ok"
