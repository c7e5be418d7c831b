#!/usr/bin/env bash
# A script file that starts with `launch` starts the game on the device and
# save it states, in any data folder; anywhere else `launch` is an error.
source "$(dirname "$0")/lib.bash"

printf '# a recorded play\n\nlaunch --seed 4 --lang 23 --screen 1080x2400 LaunchApp=1 CUSTOM_G=-3\nget LaunchApp\nget CUSTOM_G\nwait 0.6\nscene\nfield selectStage\n' >"$dir/play.gps"
out=$("$game" --headless --script "$dir/play.gps" --data-dir "$dir/D" 2>"$dir/err") ||
  fail "the launch script failed: $(cat "$dir/err")"
[ "$out" = $'LaunchApp=1\nCUSTOM_G=-3\nscene=TitleScene\nselectStage=0' ] ||
  fail "the launched save was not the one stated: $out"
# The language stated is the device's: the Korean title.
printf 'launch --lang 23 LaunchApp=1\nwait 0.6\nshow After_ModeGohanButton\n' >"$dir/ko.gps"
"$game" --headless --script "$dir/ko.gps" --data-dir "$dir/K" 2>/dev/null | grep -q '"picture":"k_btn_gohan"' ||
  fail "the launched language was not Korean"

for bad in 'wait 0.1\nlaunch --seed 1' 'launch --dev-host' 'launch KEY' 'launch KEY=many' 'launch --seed'; do
  printf "$bad\n" >"$dir/bad.gps"
  "$game" --headless --script "$dir/bad.gps" --data-dir "$dir/B" >/dev/null 2>&1
  [ $? -eq 2 ] || fail "'$bad' was not an error"
done
printf 'launch --seed 1\n' | "$game" --headless --script - --data-dir "$dir/S" >/dev/null 2>&1
[ $? -eq 2 ] || fail "launch from standard input was not an error"
exit 0
