#!/usr/bin/env bash
# A player who switches to another window mid-stage comes back to the same
# second on the clock and the same music: the stage held still while away.
source "$(dirname "$0")/lib.bash"
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }

out=$("$game" --headless --script - --data-dir "$dir/D" --seed 3 2>"$dir/err" <<'EOF_SCRIPT'
load GohanStage01
wait 0.1
tap CanvasRule
wait 5
show TimerText
sounds
focus lost
wait 10
show TimerText
sounds
focus gained
wait 2
show TimerText
scene
EOF_SCRIPT
) || fail "the script failed: $(cat "$dir/err")"
mapfile -t lines <<<"$out"
before=$(text "${lines[0]}") away=$(text "${lines[2]}") after=$(text "${lines[4]}")
[ -n "$before" ] || fail "no clock on show: $out"
[ "$away" = "$before" ] || fail "the clock ran while away: $before, then $away"
[ "$after" -lt "$away" ] || fail "the clock did not run again after coming back: $away, then $after"
[ "${lines[3]}" = "sounds=" ] || fail "sounds were played while away: ${lines[3]}"
[ "${lines[5]}" = "scene=GohanStage01" ] || fail "the stage was left: ${lines[5]}"

printf 'focus sideways\n' | "$game" --headless --script - --data-dir "$dir/E" 2>/dev/null
[ $? -eq 2 ] || fail "a focus that is neither lost nor gained was not an error"
exit 0
