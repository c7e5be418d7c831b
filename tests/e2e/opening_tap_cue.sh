#!/usr/bin/env bash
# The splash shows the table, the logo and both sides, not a black frame; in
# the opening story the "tap" hint is up only while a page waits for its tap.
source "$(dirname "$0")/lib.bash"

out=$("$game" --headless --script - --data-dir "$dir/D" --lang 10 2>"$dir/err" <<'EOF_SCRIPT'
load SplashScene
wait 0.1
show Logo
show GohanChara
show PanChara
wait 0.5
scene
wait 0.5
show TapCue
wait 1
show TapCue
tap TapScreen
wait 0.1
show TapCue
wait 2
show TapCue
EOF_SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"
mapfile -t l <<<"$out"
[ "$(picture "${l[0]}")" = e_logo ] || fail "no logo on the splash: ${l[0]}"
[ "$(picture "${l[1]}")" = gohan_normal_1 ] && [ "$(picture "${l[2]}")" = pan_normal_1 ] ||
  fail "the two sides are missing from the splash: $out"
[ "${l[3]}" = scene=OpeningScene ] || fail "a first launch goes to the story: ${l[3]}"
[ "$(active "${l[4]}")" = false ] || fail "the hint while the page fades in: ${l[4]}"
[ "$(active "${l[5]}")" = true ] && [ "$(picture "${l[5]}")" = e_tap_cue ] || fail "no hint on a waiting page: ${l[5]}"
[ "$(active "${l[6]}")" = false ] || fail "the hint stayed after the tap: ${l[6]}"
[ "$(active "${l[7]}")" = true ] || fail "no hint on the next page: ${l[7]}"
echo "splash and opening tap cue: ok"
