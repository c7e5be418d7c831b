#!/usr/bin/env bash
# The title's locked modes say why they are locked: with no battle won the
# challenge and noodle buttons carry a padlock and one line in the device's
# language on what opens them; a single win on either side takes both away.
source "$(dirname "$0")/lib.bash"

title() {
  "$game" --headless --script - --data-dir "$dir/$1-$2" --lang "$1" 2>"$dir/err" <<EOF_SCRIPT
set LaunchApp 1
set FIRST_POP 1
set $2 1
load TitleScene
wait 0.1
show LockReason
show OmakeLockBadge
show MenLockBadge
EOF_SCRIPT
}

for pair in 22: 10:e_ 23:k_ 40:s_ 41:t_; do
  code=${pair%%:*} prefix=${pair#*:}
  out=$(title "$code" NO_WIN_YET) || fail "language $code: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  [ "$(active "${l[0]}")" = true ] && [ "$(picture "${l[0]}")" = "${prefix}lock_reason" ] ||
    fail "language $code, no win: ${l[0]}"
  [ "$(active "${l[1]}")" = true ] && [ "$(active "${l[2]}")" = true ] ||
    fail "language $code, no win: no padlocks: $out"
done

for win in FIRST_WIN_GOHAN FIRST_WIN_PAN; do
  out=$(title 10 "$win") || fail "$win: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  for i in 0 1 2; do
    [ "$(active "${l[$i]}")" = false ] || fail "still locked after $win: ${l[$i]}"
  done
done
echo "title locks: ok"
