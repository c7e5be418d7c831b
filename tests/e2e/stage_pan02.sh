#!/usr/bin/env bash
# Bread stage 2 as a player meets it: the rule card in five languages with
# the scoop button to match, the banner a second after the tap, the clock, a
# kernel dragged onto the spoon and scooped out, and the end of play, which
# only the clock brings: 63 s after the tap, on the result screen with the
# score on show. A continue skips the card and starts from the score reached.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
opening=('field ismodegohan false' 'field selectStage 2' 'load PanStage02')

# Nobody touches the soup: the card, the banner at 1 s, 60 at 3.5 s and 59
# at 4.5 s, and the whole minute on the clock.
out=$( (printf '%s\n' "${opening[@]}" 'wait 0.1' 'sounds' 'show CanvasRule' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'wait 2.45' 'show TimerText' \
  'wait 1' 'show TimerText' 'wait 58'; watch_frames 60) | run --seed 7)
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
grep -qx "scene=ResultScene" <<<"$out" || fail "play never ended: $(tail -n 3 <<<"$out")"
# The tap lands two frames after the first wait; 62.55 s later the watch begins.
frames=$(frames_on_stage "$out")
seconds=$(awk -v n="$frames" 'BEGIN { printf "%.2f", 62.55 + (n - 1) / 60 }')
awk -v t="$seconds" 'BEGIN { exit !(t >= 62.95 && t <= 63.05) }' || fail "play ended $seconds s after the tap"
score=$(last_score "$out")
result=$(handed_over_result "$out")
[ "$score" = 0 ] && [ "$result" = 0 ] || fail "untouched: shown $score, result $result"
[ "$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n' | grep -cx 'se:3')" = 1 ] ||
  fail "the closing countdown did not play once: $(grep '^sounds=' <<<"$out")"

# A kernel dragged onto the spoon and scooped out scores a point; the result
# screen gets the score on show when the clock runs out.
at() { shown "$1" "$2" | field "$3"; }
out=$(printf '%s\n' "${opening[@]}" 'wait 0.1' 'tap CanvasRule' 'wait 3.6' 'show corns[13]' 'show Spoon' | run --seed 3)
dx=$(awk -v a="$(at 'corns\[13\]' "$out" x)" -v b="$(at Spoon "$out" x)" 'BEGIN { print b - a }')
dy=$(awk -v a="$(at 'corns\[13\]' "$out" y)" -v b="$(at Spoon "$out" y)" 'BEGIN { print b - a }')
out=$( (printf '%s\n' "${opening[@]}" 'wait 0.1' 'tap CanvasRule' 'wait 3.6' \
  "drag corns[13] $dx $dy 0.4" 'wait 0.1' 'sounds' 'tap ScoopButton' 'wait 0.05' 'sounds' 'wait 2' \
  'show ScoreText' 'show corns[13]' 'wait 55'; watch_frames 120) | run --seed 3)
[ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=se:26" ] || fail "no scoop sound: $(head -n 4 <<<"$out")"
# The finger may gather a neighbour on its way: at least the one dragged.
scooped=$(shown ScoreText "$out" | field text)
[ "$scooped" -ge 1 ] || fail "the scooped kernel did not score: $(head -n 4 <<<"$out")"
[ "$(awk -v y="$(at 'corns\[13\]' "$out" y)" 'BEGIN { print (y < 0) }')" = 1 ] ||
  fail "the scooped kernel is still in sight: $(head -n 4 <<<"$out")"
grep -qx "scene=ResultScene" <<<"$out" || fail "played: never ended"
[ "$(last_score "$out")" = "$scooped" ] && [ "$(handed_over_result "$out")" = "$scooped" ] ||
  fail "played: shown $(last_score "$out"), result $(handed_over_result "$out")"

# A continue skips the card, plays the banner and starts from the score reached.
out=$(printf '%s\n' 'field isContinue true' 'field resultScore 7' "${opening[@]}" 'wait 0.1' \
  'show CanvasRule' 'sounds' 'wait 1' 'show StartText' 'sounds' 'wait 2' 'show ScoreText' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=se:2" ] || fail "the banner was silent: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"

# The card, the banner and the scoop button in each language.
check_languages PanStage02 StartText stage_name_j stage_name rule_text ScoopButton=btn_scoop
echo "bread stage 2: ok"
