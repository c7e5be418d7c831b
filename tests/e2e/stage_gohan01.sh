#!/usr/bin/env bash
# Rice stage 1 under the console: the rule card, the start banner, the clock
# and its closing countdown, and the end of play with nobody at the buttons,
# once by the time-out and once by the lives running out.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Seed 7 leaves the still bowl a life at the end; seed 3 takes all three early.
run() { "$game" --headless --script - --data-dir "$dir/D" --seed "$1" 2>"$dir/err"; }
line() { sed -n "${1}p" <<<"$2"; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }
result_asks() { grep -c "scene 'ResultScene' does not exist" "$dir/err"; }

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
field resultScore
wait 0.2
show TimerText
show ScoreText
field resultScore
field isContinue
show Life01
sounds
scene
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
[ "$(line 9 "$out")" = "resultScore=0" ] || fail "ended before the time-out: $out"
[ "$(text "$(line 10 "$out")")" = 0 ] || fail "clock after the time-out: $(line 10 "$out")"
score=$(text "$(line 11 "$out")")
[ -n "$score" ] && [ "$score" -gt 0 ] || fail "no tea drunk by the still bowl: $out"
[ "$(line 12 "$out")" = "resultScore=$score" ] || fail "result is not the score shown ($score): $out"
[ "$(line 13 "$out")" = "isContinue=false" ] || fail "continue flag: $out"
[ "$(active "$(line 14 "$out")")" = true ] || fail "the lives ran out instead: $out"
sounds=$(sed -n 's/^sounds=//p' <<<"$(line 15 "$out")")
[ "$(tr ',' '\n' <<<"$sounds" | grep -cx 'se:3')" = 1 ] || fail "countdown not once: $sounds"
[ "$(cut -d, -f1-3 <<<"$sounds")" = "stop,se:1,se:2" ] || fail "start sounds: $sounds"
[ "$(result_asks)" = 1 ] || fail "result screen asked $(result_asks) times"
[ "$(line 16 "$out")" = "scene=GohanStage01" ] || fail "scene: $out"

# Three side dishes end it early; nothing after that asks again.
out=$(run 3 <<'EOF_SCRIPT'
load GohanStage01
wait 0.5
tap CanvasRule
wait 50
show TimerText
show ScoreText
field resultScore
show Life01
wait 15
field resultScore
EOF_SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"
left=$(text "$(line 1 "$out")")
[ -n "$left" ] && [ "$left" -gt 0 ] || fail "not ended by the lives: $out"
score=$(text "$(line 2 "$out")")
[ "$(line 3 "$out")" = "resultScore=$score" ] || fail "result is not the score shown ($score): $out"
[ "$(active "$(line 4 "$out")")" = false ] || fail "last life still shown: $out"
[ "$(line 5 "$out")" = "resultScore=$score" ] || fail "result changed after the end: $out"
[ "$(result_asks)" = 1 ] || fail "result screen asked $(result_asks) times"
echo "rice stage 1: ok"
