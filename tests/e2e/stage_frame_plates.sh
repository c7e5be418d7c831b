#!/usr/bin/env bash
# The plates of rice stage 1 are never empty: from the tap on the rule card
# through the banner they read 0 and 60 (a continue's score when it carries
# one), and the closing seconds are counted large in the middle.
source "$(dirname "$0")/lib.bash"

for case in "false 0 0" "true 7 7"; do
  read -r carried score want <<<"$case"
  # A continue has no rule card to tap: it starts at once.
  tap=$([ "$carried" = false ] && echo "tap CanvasRule" || echo "wait 0")
  out=$("$game" --headless --script - --data-dir "$dir/D$score" --lang 22 2>"$dir/err" <<EOF_SCRIPT
field isContinue $carried
field resultScore $score
load GohanStage01
wait 0.1
$tap
wait 0.5
show ScoreIdleText
show TimerIdleText
wait 1
show StartText
show ScoreIdleText
show TimerIdleText
wait 2
show ScoreText
show ScoreIdleText
show CountdownText
EOF_SCRIPT
  ) || fail "the script stopped: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  [ "$(text "${l[0]}")" = "$want" ] && [ "$(active "${l[0]}")" = true ] || fail "score plate before the banner: ${l[0]}"
  [ "$(text "${l[1]}")" = 60 ] && [ "$(active "${l[1]}")" = true ] || fail "clock plate before the banner: ${l[1]}"
  [ "$(active "${l[2]}")" = true ] || fail "no banner: ${l[2]}"
  [ "$(text "${l[3]}")" = "$want" ] && [ "$(active "${l[3]}")" = true ] || fail "score plate during the banner: ${l[3]}"
  [ "$(text "${l[4]}")" = 60 ] && [ "$(active "${l[4]}")" = true ] || fail "clock plate during the banner: ${l[4]}"
  [ "$(text "${l[5]}")" = "$want" ] && [ "$(active "${l[5]}")" = true ] || fail "score in play: ${l[5]}"
  [ "$(active "${l[6]}")" = false ] || fail "the waiting score stayed in play: ${l[6]}"
  [ "$(active "${l[7]}")" = false ] || fail "a countdown at the start of play: ${l[7]}"
done

# Bread stage 2 runs its full minute whatever the player does.
out=$("$game" --headless --script - --data-dir "$dir/P" --lang 10 2>"$dir/err" <<'EOF_SCRIPT'
load PanStage02
wait 0.1
tap CanvasRule
wait 3.1
wait 54.5
show CountdownText
wait 1
show CountdownText
wait 4
show CountdownText
EOF_SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"
mapfile -t l <<<"$out"
[ "$(active "${l[0]}")" = false ] || fail "a countdown at six seconds left: ${l[0]}"
[ "$(text "${l[1]}")" = 5 ] && [ "$(active "${l[1]}")" = true ] || fail "no big 5: ${l[1]}"
[ "$(text "${l[2]}")" = 1 ] && [ "$(active "${l[2]}")" = true ] || fail "no big 1: ${l[2]}"
echo "stage frame plates: ok"
