#!/usr/bin/env bash
# Rice stage 3 under the console: the rule card, the banner, the clock and its
# closing countdown; with nobody at the screen the first piece hangs until the
# time-out, and the view glides home before the result screen comes. Pieces
# stacked and one dropped off the tub end it early, the fallen one uncounted.
# A continue skips the card and counts on from the result.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
preamble() { printf '%s\n' 'field ismodegohan true' 'field selectStage 3' "$@" 'load GohanStage03' 'wait 0.1'; }
# A press and release at screen pixel (X, Y): the hanging piece drops there.
drop() { printf '%s\n' "pointer down $1 $2" 'wait 0.1' "pointer up $1 $2" 'wait 0.1'; }

# Nobody plays: the time-out 63 s after the tap, then the result screen.
out=$( (preamble; printf '%s\n' 'sounds' 'show CanvasRule' 'tap CanvasRule' 'wait 0.95' 'show StartAnime' \
  'wait 0.1' 'show StartAnime' 'show BackButton' 'wait 2.45' 'show TimerText' 'wait 1' 'show TimerText' \
  'wait 57'; watch_frames 240) | run --seed 4) || fail "the script stopped: $(cat "$dir/err")"
[ "$(grep -m1 '^sounds=' <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartAnime "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartAnime "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown BackButton "$out" | field active)" = false ] || fail "back button during the banner"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
grep -qx "scene=ResultScene" <<<"$out" || fail "no result screen after the time-out"
# The clock runs out 63 s after the tap, 1.5 s into the watch; the view has
# climbed one step for the first piece, glides home, and a second later the
# result screen comes.
frames=$(frames_on_stage "$out")
[ "$frames" -ge 148 ] && [ "$frames" -le 158 ] || fail "result screen after $frames frames of the watch"
score=$(last_score "$out")
[ "$score" = 0 ] && [ "$(handed_over_result "$out")" = 0 ] ||
  fail "nothing dropped: shown $score, result $(handed_over_result "$out")"
sounds=$(grep '^sounds=' <<<"$out" | sed 's/^sounds=//' | tr ',' '\n')
[ "$(grep -cx 'se:3' <<<"$sounds")" = 1 ] || fail "the countdown not once: $sounds"
[ "$(grep -m1 -x 'se:14' <<<"$sounds")" = "" ] || fail "a drop sounded with nobody playing"

# Two pieces onto the tub, then one let go beside it: it falls past the table
# and the run ends with two, the fallen one not counted.
out=$( (preamble; printf '%s\n' 'tap CanvasRule' 'wait 3.2'; drop 540 1250; echo 'wait 3'; drop 540 1100
  echo 'wait 3'; drop 80 1100; watch_frames 300) | run --seed 4) || fail "the script stopped: $(cat "$dir/err")"
grep -qx "scene=ResultScene" <<<"$out" || fail "the fall did not end the run"
[ "$(frames_on_stage "$out")" -lt 200 ] || fail "the fall ended it only after $(frames_on_stage "$out") frames"
[ "$(last_score "$out")" = 2 ] && [ "$(handed_over_result "$out")" = 2 ] ||
  fail "three dropped, one fell: shown $(last_score "$out"), result $(handed_over_result "$out")"
sounds=$(grep '^sounds=' <<<"$out" | tr ',=' '\n\n')
[ "$(grep -cx 'se:15' <<<"$sounds")" = 1 ] || fail "the fall not sounded once: $sounds"

# A continue: no card, the banner, and the count carries on from 7 to the
# time-out.
out=$( (preamble 'field isContinue true' 'field resultScore 7'; printf '%s\n' 'show CanvasRule' 'wait 1' \
  'show StartAnime' 'wait 2.1' 'show ScoreText' 'wait 62' 'scene' 'field resultScore') | run --seed 4) ||
  fail "the script stopped: $(cat "$dir/err")"
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartAnime "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the count did not carry over: $out"
grep -qx "scene=ResultScene" <<<"$out" && grep -qx "resultScore=7" <<<"$out" || fail "continue's end: $out"

# The card and the banner in each language.
check_languages GohanStage03 StartAnime stage_name_j stage_name rule_text
echo "rice stage 3: ok"
