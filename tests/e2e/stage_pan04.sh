#!/usr/bin/env bash
# Bread stage 4 as a player meets it: the rule card in five languages, the
# banner a second after the tap, the clock, and the end of play. Nobody
# tapping, toasts burn and glasses spill until the five lives (three in
# challenge mode) are gone; a player who taps the golden toast and the milk at
# its line plays on to the time-out and hears the closing countdown once.
# Whatever ends it, the result screen gets the score on show.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth line of `show NAME`.
shown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
countdowns() { grep '^sounds=' <<<"$1" | tr ',=' '\n\n' | grep -cx 'se:3'; }
check_end() {
  local out="$1" what="$2" score result
  grep -qx "scene=ResultScene" <<<"$out" || fail "$what: play never ended: $(tail -n 3 <<<"$out")"
  score=$(last_score "$out")
  result=$(handed_over_result "$out")
  [ -n "$score" ] && [ "$score" = "$result" ] || fail "$what: shown $score, result $result"
  frames=$(frames_on_stage "$out")
}
start() { printf '%s\n' "field ismodegohan false" "field isomakemode $1" 'field selectStage 4' 'load PanStage04'; }

# Nobody taps: the card, the banner at 1 s, 60 at 3.5 s and 59 at 4.5 s; the
# fifth life goes with the third burnt toast, 30 s into play (33 s after the
# tap), long before the countdown.
out=$( (start false; printf '%s\n' 'wait 0.1' 'sounds' 'show CanvasRule' 'tap CanvasRule' \
  'wait 0.95' 'show StartText' 'wait 0.1' 'show StartText' 'show BackButton' 'wait 2.45' \
  'show TimerText' 'wait 1' 'show TimerText' 'show Life05'; watch_frames 1800) | run --seed 7) ||
  fail "the script stopped: $(cat "$dir/err")"
[ "$(grep -m1 "^sounds=" <<<"$out")" = "sounds=bgm:2" ] || fail "no stage music: $out"
[ "$(shown CanvasRule "$out" | field active)" = true ] || fail "no rule card: $out"
[ "$(shown StartText "$out" 1 | field active)" = false ] || fail "the banner came early: $out"
[ "$(shown StartText "$out" 2 | field active)" = true ] || fail "no banner at 1 s: $out"
[ "$(shown BackButton "$out" | field active)" = false ] || fail "back button during the banner"
[ "$(shown TimerText "$out" 1 | field text)" = 60 ] || fail "the clock at 3.5 s: $out"
[ "$(shown TimerText "$out" 2 | field text)" = 59 ] || fail "the clock at 4.5 s: $out"
[ "$(shown Life05 "$out" | field active)" = true ] || fail "not five lives in play"
check_end "$out" "no input"
# Watched from 4.5 s: the end at 33 s is 28.5 s (1710 frames) later.
[ "$frames" -ge 1700 ] && [ "$frames" -le 1720 ] || fail "no input: ended after $frames frames, not at 33 s"
[ "$(countdowns "$out")" = 0 ] || fail "no input: a countdown before the clock got there"
[ "$(last_score "$out")" = 0 ] || fail "no input: scored $(last_score "$out")"

# Challenge mode, nobody tapping: three lives, fast from the start, gone 12 s
# into play (15 s after the tap).
out=$( (start true; printf '%s\n' 'wait 0.1' 'tap CanvasRule' 'wait 3.5' 'show Life03' 'show Life04'
  watch_frames 900) | run --seed 7) || fail "the script stopped: $(cat "$dir/err")"
[ "$(shown Life03 "$out" | field active)" = true ] && [ "$(shown Life04 "$out" | field active)" = false ] ||
  fail "challenge mode: not three lives"
check_end "$out" "challenge, no input"
[ "$frames" -ge 680 ] && [ "$frames" -le 700 ] || fail "challenge: ended after $frames frames, not at 15 s"

# A player at the table: ten times a second (every frame near the end) it
# looks at the toaster, the glass and the line, and taps the golden toast and
# the milk that has reached the line. It loses no life, unless to the
# speed-up itself. Bash's own matching only: the game waits while the player
# thinks.
level_of_line() {
  case "$1" in 1588) line_level=1 ;; 1507) line_level=2 ;; 1418) line_level=3 ;; 1327) line_level=4 ;; 1253) line_level=5 ;; *) line_level=0 ;; esac
}
picture() { [[ $1 =~ \"picture\":\"([^\"]*)\" ]] && printf -v "$2" '%s' "${BASH_REMATCH[1]}"; }
coproc GAME { "$game" --headless --script - --data-dir "$dir/P" --seed 11 2>"$dir/err"; }
say() { printf '%s\n' "$@" >&"${GAME[1]}"; }
hear() { IFS= read -r -t 10 reply <&"${GAME[0]}" || fail "the game stopped answering: $(cat "$dir/err")"; }
start false >&"${GAME[1]}"
say 'wait 0.1' 'tap CanvasRule' 'wait 3.05'
out="" per=6 played=0 tapped="" lost=""
waits=([1]=0.0167 [6]=0.1)
for _ in $(seq 1 4000); do
  say "wait ${waits[per]}" 'scene'
  played=$((played + per))
  hear
  out+="$reply"$'\n'
  if [ "$reply" = "scene=ResultScene" ]; then
    say 'field resultScore'
    hear
    out+="$reply"$'\n'
    break
  fi
  say 'show ScoreText' 'field resultScore' 'sounds' 'show TimerText' 'show Toaster' 'show Milk' 'show Milk_Sen'
  for what in score result sounds timer toaster milk line; do
    hear
    printf -v "$what" '%s' "$reply"
  done
  out+="$score"$'\n'"$result"$'\n'"$sounds"$'\n'
  [[ $timer =~ \"text\":\"([0-9]+)\" ]] && left=${BASH_REMATCH[1]}
  # The speed-up can burn a toast or spill a glass under anyone's hand.
  [[ $sounds == *se:33* ]] && [ "$left" != 29 ] && lost+="$left "
  [ "$left" -le 2 ] && per=1
  picture "$toaster" toast
  [[ $toaster == *'"active":true'* ]] && [ "$toast" = Toaster_03 ] && say 'tap Toaster' && played=$((played + 2))
  [[ $line =~ \"y\":([0-9]+) ]] && level_of_line "${BASH_REMATCH[1]}"
  picture "$milk" glass
  if [ "$glass" = "Milk_0$((line_level + 1))" ]; then
    [ "$tapped" = "$glass" ] || { say 'tap Milk' && played=$((played + 2)); }
    tapped="$glass"
  elif [ "$glass" = Milk_01 ]; then
    tapped=""
  fi
done
exec {GAME[1]}>&-
check_end "$out" "played"
# Frames from 3.05 s after the tap to the result screen: the time-out is at 63 s.
[ "$played" -ge 3593 ] && [ "$played" -le 3603 ] || fail "played: ended $played frames after 3.05 s, not at 63 s"
[ "$(countdowns "$out")" = 1 ] || fail "played: the countdown played $(countdowns "$out") times"
[ "$(last_score "$out")" -ge 15 ] || fail "played: only $(last_score "$out") points for a careful player"
[ -z "$lost" ] || fail "played: a careful player lost lives at $lost"
echo "played: $(last_score "$out") points, ended $played frames after 3.05 s" >&2

# A continue skips the card, plays the banner and starts from the score reached.
out=$(printf '%s\n' 'field isContinue true' 'field resultScore 7' 'field selectStage 4' 'load PanStage04' \
  'wait 0.1' 'show CanvasRule' 'wait 1' 'show StartText' 'wait 2' 'show ScoreText' 'show Life05' | run)
[ "$(shown CanvasRule "$out" | field active)" = false ] || fail "the card showed on a continue: $out"
[ "$(shown StartText "$out" | field active)" = true ] || fail "no banner on a continue: $out"
[ "$(shown ScoreText "$out" | field text)" = 7 ] || fail "the score did not carry over: $out"
[ "$(shown Life05 "$out" | field active)" = true ] || fail "the lives are not full on a continue: $out"

# The card and the banner in each language.
check_languages PanStage04 StartText stage_name_j stage_name rule_text
echo "bread stage 4: ok"
