#!/usr/bin/env bash
# Ramen stage 3, food onto trays, as a player meets it: the frame's card,
# banner, clock, end, continue and back; a rice bowl dragged onto the rice
# tray for five points, and a bomb tapped twice costing one life.
source "$(dirname "$0")/noodle_lib.bash"
noodle_frame_checks GohanExStage03 Ob_Ramen=tray_ramen Ob_Gohon=tray_gohan

# Seed 3, 5 s into play: the lowest line carries a rice bowl in its last
# slot, the middle line a bomb.
start=('load GohanExStage03' 'wait 0.1' 'tap Rule' 'wait 7')
out=$(printf '%s\n' "${start[@]}" 'show target_obj03[3]' 'show target_obj02[3]' 'show Ob_Gohon' | nrun --seed 3)
[ "$(nshown 'target_obj03\[3\]' "$out" | nfield picture)" = item_gohan ] || fail "the deal changed: $out"
[ "$(nshown 'target_obj02\[3\]' "$out" | nfield picture)" = item_bomb ] || fail "the deal changed: $out"
x=$(nshown 'target_obj03\[3\]' "$out" | nfield x)
y=$(nshown 'target_obj03\[3\]' "$out" | nfield y)
tx=$(nshown Ob_Gohon "$out" | nfield x)
ty=$(nshown Ob_Gohon "$out" | nfield y)
dx=$(awk -v a="$tx" -v b="$x" 'BEGIN { printf "%d", a - b }')
dy=$(awk -v a="$ty" -v b="$y" 'BEGIN { printf "%d", a - b }')
out=$(printf '%s\n' "${start[@]}" "drag target_obj03[3] $dx $dy 0.5" 'wait 0.1' 'show score_txt' \
  'show Obon_Gohans[0]' 'show DraggObj' 'sounds' 'tap target_obj02[3]' 'tap target_obj02[3]' \
  'show lifes[2]' 'show lifes[1]' 'sounds' | nrun --seed 3)
[ "$(nshown score_txt "$out" | nfield text)" = 005 ] || fail "the rice bowl did not score: $out"
[ "$(nshown 'Obon_Gohans\[0\]' "$out" | nfield active)" = true ] || fail "no bowl on the tray: $out"
[ "$(nshown DraggObj "$out" | nfield active)" = false ] || fail "the carried bowl stayed: $out"
[ "$(nshown 'lifes\[2\]' "$out" | nfield active)" = false ] || fail "the bomb cost nothing: $out"
[ "$(nshown 'lifes\[1\]' "$out" | nfield active)" = true ] || fail "the bomb went off twice: $out"
[ "$(grep '^sounds=' <<<"$out" | tail -n 1)" = "sounds=se:22" ] || fail "the bomb's sound: $out"
echo "ramen stage 3: ok"
