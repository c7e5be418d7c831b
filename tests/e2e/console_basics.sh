#!/usr/bin/env bash
# The console's contract: replies on stdout, errors exit 2, the save persists.
source "$(dirname "$0")/lib.bash"

out=$(printf 'set A 5\nget A\n' | "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null)
[ "$out" = "A=5" ] || fail "set/get printed '$out'"
out=$(printf 'get A\nget B\n' | "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null)
[ "$out" = $'A=5\nB=0' ] || fail "second run printed '$out'"

for script in 'bogus' 'get' 'set A' 'set A x' 'wait' 'wait -1' 'wait 1e9' 'wait 1e300' 'wait 0.001' \
  'load GohanStage01\ndrag CanvasRule 0 0 1e9' 'field' 'field noSuchField' 'call NoSuchOperation'; do
  printf '%b\nget A\n' "$script" | "$game" --headless --script - --data-dir "$dir/D" >"$dir/out" 2>"$dir/err"
  rc=$?
  [ $rc -eq 2 ] || fail "'$script' exited $rc"
  grep -q '^error: ' "$dir/err" || fail "'$script' wrote no error line"
  [ ! -s "$dir/out" ] || fail "'$script' went on after the error"
  case $script in *1e9* | *1e300*) grep -q 'longer than one game day' "$dir/err" || fail "'$script': $(cat "$dir/err")" ;; esac
done

before=$(printf 'scene\n' | "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null)
after=$(printf 'load NoSuchScene\nscene\n' | "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null)
[ "$before" = "$after" ] || fail "load NoSuchScene changed the scene: '$before' -> '$after'"

# Comments and blank lines are skipped; a script file works like standard input.
printf '# a comment\n\nget A # trailing\n' >"$dir/script"
out=$("$game" --headless --script "$dir/script" --data-dir "$dir/D" 2>/dev/null)
[ "$out" = "A=5" ] || fail "script file printed '$out'"
echo "console basics: ok"
