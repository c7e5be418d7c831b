#!/usr/bin/env bash
# Bread stage 5 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock; a pair and a miss turned by taps;
# the whole minute with nobody playing, which ends on the result screen with
# the score on show; the pairs found kept at the time-out; and a continue
# that starts from its score with those pairs off the table.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
look() { echo "$(shown "$1" "$2" "${3:-1}" | field active) $(shown "$1" "$2" "${3:-1}" | field picture)"; }
start=('field ismodegohan false' 'field selectStage 5' 'load PanStage05' 'wait 0.1')
# Sound effect N in every `sounds` line of a run.
times_heard() { grep '^sounds=' <<<"$2" | tr ',=' '\n\n' | grep -cx "se:$1"; }

# Nobody plays: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s,
# the closing countdown once, and the clock runs out 63 s after the tap.
out=$( (printf '%s\n' "${start[@]}" 'sounds' 'show CanvasRule' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'wait 2.45' 'show TimerText' \
  'wait 1' 'show TimerText' 'show ScoreText' 'show Life01' 'wait 57' 'sounds'; watch_frames 150) | run --seed 3)
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
[ "$(shown Life01 "$out" | field active)" = false ] || fail "a life shows in a stage without lives: $out"
grep -qx "scene=ResultScene" <<<"$out" || fail "the clock never ran out: $(tail -n 3 <<<"$out")"
[ "$(last_score "$out")" = 0 ] && [ "$(handed_over_result "$out")" = 0 ] ||
  fail "shown $(last_score "$out"), result $(handed_over_result "$out")"
[ "$(times_heard 3 "$out")" = 1 ] || fail "the countdown played $(times_heard 3 "$out") times"
# Frames after the tap: its two, the waits, the frames watched on the stage.
frames=$((2 + 3690 + $(frames_on_stage "$out")))
[ "$frames" -ge 3778 ] && [ "$frames" -le 3784 ] || fail "the time-out came $frames frames after the tap"

# Played: the two baguettes are a pair (+1, a mark on
# each), a bagel and a glass of milk a miss (they turn back, nothing lost);
# the time-out then keeps the baguettes for a continue.
out=$( (printf '%s\n' "${start[@]}" 'tap CanvasRule' 'wait 3' 'sounds' \
  'tap cards[1]' 'wait 1' 'tap cards[7]' 'wait 1.1' 'show ScoreText' 'show cards[1]' 'show cards[7]' \
  'show Maru01' 'sounds' \
  'tap cards[0]' 'wait 1' 'tap cards[2]' 'wait 0.5' 'show cards[0]' 'show cards[2]' 'wait 0.8' \
  'show cards[0]' 'show cards[2]' 'show ScoreText' 'sounds' 'wait 52' 'sounds'; watch_frames 300
  printf '%s\n' 'field getcards') | run --seed 3)
[ "$(shown ScoreText "$out" 1 | field text)" = 1 ] || fail "a pair did not score: $out"
[ "$(look 'cards\[1\]' "$out") $(look 'cards\[7\]' "$out")" = "true card03 true card03" ] ||
  fail "the pair is not face up: $(look 'cards\[1\]' "$out") $(look 'cards\[7\]' "$out")"
[ "$(shown Maru01 "$out" | field active)" = true ] || fail "no mark on the pair: $out"
[ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=se:35,se:35,se:34" ] || fail "pair sounds: $out"
[ "$(look 'cards\[0\]' "$out" 1) $(look 'cards\[2\]' "$out" 1)" = "true card04 true card07" ] ||
  fail "the miss did not turn up: $out"
[ "$(look 'cards\[0\]' "$out" 2) $(look 'cards\[2\]' "$out" 2)" = "true card_ura true card_ura" ] ||
  fail "the miss did not turn back: $out"
[ "$(shown ScoreText "$out" 2 | field text)" = 1 ] || fail "a miss changed the score: $out"
[ "$(grep '^sounds=' <<<"$out" | sed -n 3p)" = "sounds=se:35,se:35" ] || fail "miss sounds: $out"
grep -qx "scene=ResultScene" <<<"$out" || fail "the played stage never ended: $(tail -n 3 <<<"$out")"
[ "$(last_score "$out")" = 1 ] && [ "$(handed_over_result "$out")" = 1 ] ||
  fail "played: shown $(last_score "$out"), result $(handed_over_result "$out")"
[ "$(tail -n 1 <<<"$out")" = "getcards=3" ] || fail "the pair found was not kept: $(tail -n 1 <<<"$out")"

# A continue: no card, the banner, the score carried over, and the pairs
# already found (baguettes and milk) off the table; the others face down.
out=$(printf '%s\n' 'field ismodegohan false' 'field selectStage 5' 'field isContinue true' \
  'field resultScore 7' 'field getcards 3,7' 'load PanStage05' 'wait 0.1' 'show CanvasRule' \
  'wait 1' 'show StartText' 'wait 2' 'show ScoreText' 'show TimerText' \
  'show cards[1]' 'show cards[7]' 'show cards[2]' 'show cards[9]' 'show cards[0]' 'show cards[3]' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"
[ "$(shown TimerText "$out" | field text)" = 60 ] || fail "the clock on a continue: $out"
got=""
for i in 1 7 2 9 0 3; do got="$got$(look "cards\\[$i\\]" "$out") "; done
[ "$got" = "false card_ura false card_ura false card_ura false card_ura true card_ura true card_ura " ] ||
  fail "the continue's cards: $got"

# The card and the banner in each language.
check_languages PanStage05 StartText stage_name_j stage_name rule_text
echo "bread stage 5: ok"
