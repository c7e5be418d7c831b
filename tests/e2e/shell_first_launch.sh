#!/usr/bin/env bash
# A first launch on an empty data folder: the splash hands over to the opening
# story half a second in, six taps (each on a ready page) reach the title, and
# from then on the splash goes straight to the title.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }

# A page is ready a second after its step began; a tap fades it out, and the
# next page starts a second after that.
script='wait 0.45\nscene\nwait 0.1\nscene\nget LaunchApp\n'
for page in 1 2 3 4 5 6; do
  script+='wait 1.05\ntap TapScreen\nwait 1.0\n'
done
script+='wait 0.1\nscene\nget LaunchApp\n'
out=$(printf "$script" | run) || fail "the script failed: $(cat "$dir/err")"
expected="scene=SplashScene
scene=OpeningScene
LaunchApp=0"
[ "$(head -n 3 <<<"$out")" = "$expected" ] || fail "the first launch began with: $out"
[ "$(tail -n 2 <<<"$out")" = $'scene=TitleScene\nLaunchApp=1' ] || fail "six taps ended with: $out"

# Fewer taps never reach the title: each one turned exactly one page.
script='wait 0.55\n'
for page in 1 2 3 4 5; do script+='wait 1.05\ntap TapScreen\nwait 1.0\n'; done
script+='wait 3\nscene\n'
out=$(printf "$script" | "$game" --headless --script - --data-dir "$dir/fresh" 2>/dev/null)
[ "$out" = "scene=OpeningScene" ] || fail "five taps left the story: $out"

out=$(printf 'wait 0.6\nscene\n' | run)
[ "$out" = "scene=TitleScene" ] || fail "the next launch went to: $out"
echo "first launch: ok"
