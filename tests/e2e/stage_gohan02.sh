#!/usr/bin/env bash
# Rice stage 2 left alone: the rule card tapped, the banner a second later,
# the clock from 60, one closing countdown, and the end at the time-out (no
# punch, so no bomb is ever hit) with the result screen asked for once and
# the shown score as the result.
source "$(dirname "$0")/lib.bash"
field() { sed -n "s/.*\"$1\":\(\"[^\"]*\"\|[a-z0-9.]*\).*/\1/p" <<<"$2"; }

out=$("$game" --headless --script - --data-dir "$dir/D" --seed 7 2>"$dir/err" <<'SCRIPT'
load GohanStage02
wait 0.1
scene
show CanvasRule
sounds
tap CanvasRule
wait 0.9
show StartAnime
wait 0.2
show StartAnime
wait 2.4
show TimerText
wait 1
show TimerText
sounds
wait 57.9
show TimerText
show ScoreText
sounds
wait 0.8
scene
field resultScore
field isContinue
SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"

line() { sed -n "$1p" <<<"$out"; }
[ "$(line 1)" = "scene=GohanStage02" ] || fail "stage not loaded: $out"
[ "$(field active "$(line 2)")" = true ] || fail "no rule card: $(line 2)"
[ "$(line 3)" = "sounds=bgm:2" ] || fail "stage music: $(line 3)"
[ "$(field active "$(line 4)")" = false ] || fail "banner before 1 s: $(line 4)"
[ "$(field active "$(line 5)")" = true ] || fail "no banner at 1 s: $(line 5)"
[ "$(field text "$(line 6)")" = '"60"' ] || fail "clock at 3.5 s: $(line 6)"
[ "$(field text "$(line 7)")" = '"59"' ] || fail "clock at 4.5 s: $(line 7)"
[ "$(line 8)" = "sounds=stop,se:1,se:2" ] || fail "start sounds: $(line 8)"
# Just before the time-out: the countdown has sounded, and only once.
[ "$(field text "$(line 9)")" = '"1"' ] || fail "clock just before the end: $(line 9)"
score=$(field text "$(line 10)")
[ "$(line 11)" = "sounds=se:3" ] || fail "countdown: $(line 11)"
[ "$(line 12)" = "scene=ResultScene" ] || fail "no result screen at the time-out: $(line 12)"
[ "$(line 13)" = "resultScore=${score//\"/}" ] || fail "result $(line 13) against shown score $score"
[ "$(line 14)" = "isContinue=false" ] || fail "$(line 14)"
# The card, the puncher and a falling sheet show their pictures, in English too.
out=$(printf 'load GohanStage02\nwait 0.1\nshow Rule_StageName\nshow Rule_Text\ntap CanvasRule\nwait 4\nshow baseObj\nshow Nori\n' |
  "$game" --headless --script - --data-dir "$dir/D" --lang 10 2>"$dir/err") || fail "pictures: $(cat "$dir/err")"
[ "$(field picture "$out" | tr '\n' ' ')" = '"Stage2_Img" "Stage2_RuleText_e" "puncher" "nori" ' ] ||
  fail "pictures shown: $out"
# A continue skips the card and plays on from the score it was given.
out=$(printf 'field isContinue true\nfield resultScore 12\nload GohanStage02\nwait 0.1\nshow CanvasRule\nwait 3.2\nshow ScoreText\nshow TimerText\n' |
  "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err") || fail "continue: $(cat "$dir/err")"
[ "$(field active "$(line 1)")" = false ] || fail "rule card on a continue: $out"
[ "$(field text "$(line 2)") $(field text "$(line 3)")" = '"12" "60"' ] || fail "continue score: $out"
echo "rice stage 2: ok"
