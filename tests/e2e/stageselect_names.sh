#!/usr/bin/env bash
# Outside Japanese, where one button picture serves four languages, every
# stage button carries its stage's name in the device's language, dimmed with
# its button; a locked special breakfast says what opens it.
source "$(dirname "$0")/lib.bash"
color() { sed -n 's/.*"color":\(\[[^]]*\]\).*/\1/p' <<<"$1"; }

select_stage() {
  local code=$1 side=$2 cleared=$3 counter
  counter=$([ "$side" = true ] && echo CLEAR_G || echo CLEAR_P)
  { printf '%s\n' "set $counter $cleared" "field ismodegohan $side" 'load SelectStageScene' 'wait 0.2'
    for i in 0 1 2 3 4; do
      b=$([ "$side" = true ] && echo gohan || echo pan)_stageButtons[$i]
      printf '%s\n' "show ${b}Name" "show $b"
    done
    echo "show $([ "$side" = true ] && echo SpecialGohanLock || echo SpecialPanLock)"
  } | "$game" --headless --script - --data-dir "$dir/$code-$side-$cleared" --lang "$code" 2>"$dir/err"
}

for pair in 10:e_ 23:k_ 40:s_ 41:t_; do
  code=${pair%%:*} prefix=${pair#*:}
  for side in true false; do
    name=$([ "$side" = true ] && echo gohan || echo pan)
    out=$(select_stage "$code" "$side" 2) || fail "language $code: $(cat "$dir/err")"
    mapfile -t l <<<"$out"
    for i in 0 1 2 3 4; do
      [ "$(picture "${l[$((2 * i))]}")" = "${prefix}name_${name}_$((i + 1))" ] ||
        fail "language $code, $name stage $((i + 1)): ${l[$((2 * i))]}"
      [ "$(color "${l[$((2 * i))]}")" = "$(color "${l[$((2 * i + 1))]}")" ] ||
        fail "language $code, $name stage $((i + 1)): the name is not dimmed with its button"
    done
    [ "$(active "${l[10]}")" = true ] && [ "$(picture "${l[10]}")" = "${prefix}special_lock" ] ||
      fail "language $code, $name: no line on the locked special breakfast: ${l[10]}"
  done
done

# All five cleared opens the special breakfast, and its line goes.
out=$(printf '%s\n' 'set CLEAR_G 5' 'field ismodegohan true' 'load SelectStageScene' 'wait 0.2' \
  'show SpecialGohanLock' | "$game" --headless --script - --data-dir "$dir/open" --lang 10 2>"$dir/err") ||
  fail "all cleared: $(cat "$dir/err")"
[ "$(active "$out")" = false ] || fail "the lock line stayed with all five cleared: $out"
echo "stage select names: ok"
