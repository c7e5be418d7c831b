#!/usr/bin/env bash
# Every rule card of the ten main stages says, in the device's language, the
# score that clears the stage: the same threshold the result screen judges by.
source "$(dirname "$0")/lib.bash"

stages=(GohanStage01:5 GohanStage02:10 GohanStage03:5 GohanStage04:30 GohanStage05:5
  PanStage01:100 PanStage02:20 PanStage03:3 PanStage04:5 PanStage05:1)
script=$(for s in "${stages[@]}"; do printf '%s\n' "load ${s%%:*}" 'wait 0.1' 'show Rule_ClearScore'; done)

for pair in 22: 10:e_ 23:k_ 40:s_ 41:t_; do
  code=${pair%%:*} prefix=${pair#*:}
  out=$("$game" --headless --script - --data-dir "$dir/$code" --lang "$code" <<<"$script" 2>"$dir/err") ||
    fail "language $code: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  for i in "${!stages[@]}"; do
    want="${prefix}clear_score_${stages[$i]#*:}"
    [ "$(picture "${l[$i]}")" = "$want" ] || fail "${stages[$i]%%:*} in language $code: ${l[$i]}, not $want"
  done
done
echo "rule card clear scores: ok"
