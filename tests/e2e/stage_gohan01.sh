#!/usr/bin/env bash
# Rice stage 1 under the console: the rule card, the start banner, the clock
# and its closing countdown, and the end of play with nobody at the buttons,
# once by the time-out and once by the lives running out.
source "$(dirname "$0")/lib.bash"
# Seed 7 leaves the still bowl a life at the end; seed 3 takes all three early.
run() { "$game" --headless --script - --data-dir "$dir/D" --seed "$1" 2>"$dir/err"; }
line() { sed -n "${1}p" <<<"$2"; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }

out=$(run 7 <<'EOF_SCRIPT'
load GohanStage01
wait 0.5
sounds
show CanvasRule
tap CanvasRule
wait 0.9
show StartText
wait 0.2
show StartText
show BackButton
wait 2.4
show TimerText
wait 1
show TimerText
wait 58.4
show TimerText
show ScoreText
field resultScore
show Life01
sounds
wait 0.2
scene
field resultScore
field isContinue
EOF_SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"

[ "$(line 1 "$out")" = "sounds=bgm:2" ] || fail "stage music: $out"
[ "$(active "$(line 2 "$out")")" = true ] || fail "no rule card: $out"
[ "$(active "$(line 3 "$out")")" = false ] || fail "banner before 1 s: $out"
[ "$(active "$(line 4 "$out")")" = true ] || fail "no banner at 1 s: $out"
[ "$(active "$(line 5 "$out")")" = false ] || fail "back button during the banner: $out"
[ "$(text "$(line 6 "$out")")" = 60 ] || fail "clock at 3.5 s: $(line 6 "$out")"
[ "$(text "$(line 7 "$out")")" = 59 ] || fail "clock at 4.5 s: $(line 7 "$out")"
[ "$(text "$(line 8 "$out")")" = 1 ] || fail "clock at 62.9 s: $(line 8 "$out")"
score=$(text "$(line 9 "$out")")
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "no tea drunk by the still bowl: $out"
[ "$(line 10 "$out")" = "resultScore=0" ] || fail "ended before the time-out: $out"
[ "$(active "$(line 11 "$out")")" = true ] || fail "the lives ran out instead: $out"
sounds=$(sed -n 's/^sounds=//p' <<<"$(line 12 "$out")")
[ "$(tr ',' '\n' <<<"$sounds" | grep -cx 'se:3')" = 1 ] || fail "countdown not once: $sounds"
[ "$(cut -d, -f1-3 <<<"$sounds")" = "stop,se:1,se:2" ] || fail "start sounds: $sounds"
[ "$(line 13 "$out")" = "scene=ResultScene" ] || fail "no result screen at the time-out: $out"
[ "$(line 14 "$out")" = "resultScore=$score" ] || fail "result is not the score shown ($score): $out"
[ "$(line 15 "$out")" = "isContinue=false" ] || fail "continue flag: $out"

# Three side dishes end it early, well before the clock runs out, and the
# result screen gets the score on show.
out=$( (printf '%s\n' 'load GohanStage01' 'wait 0.5' 'tap CanvasRule' 'wait 3'; watch_frames 3300) | run 3) ||
  fail "the script stopped: $(cat "$dir/err")"
grep -qx "scene=ResultScene" <<<"$out" || fail "the lives never ran out"
[ "$(frames_on_stage "$out")" -lt 3000 ] || fail "not ended by the lives: $(frames_on_stage "$out") frames"
score=$(last_score "$out")
[ -n "$score" ] && [ "$(handed_over_result "$out")" = "$score" ] ||
  fail "result $(handed_over_result "$out") is not the score shown ($score)"
echo "rice stage 1: ok"
