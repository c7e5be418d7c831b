#!/usr/bin/env bash
# The judgement at its boundary: every item 4 and two items 3 weigh 99 and
# lose, a third item 3 fills the gauge and wins. Each battle keeps its look
# as the next numbered picture of the side and hands over to the ending.
source "$(dirname "$0")/battle_lib.bash"

all_rice=$(own G01_Item_4 G02_Item_4 G03_Item_4 G04_Item_4 G05_Item_4 G01_Item_3 G02_Item_3 G03_Item_3)
out=$( (echo "$all_rice"; battle true false; put 3 7 11 15 19 2 6; echo 'sounds'; echo 'show OKButton'
  echo 'tap OKButton'; echo 'wait 0.1'
  printf '%s\n' 'scene' 'field ending_type' 'get LOSE_G' 'get LOSE_G_NEW' 'get WIN_G' 'get CUSTOM_G') | run rice)
grep -q '^sounds=bgm:2,se:1,' <<<"$out" || fail "the battle's music and the start: $out"
[ "$(grep -o 'se:28' <<<"$out" | wc -l)" = 7 ] || fail "seven drops, seven sounds: $out"
grep -q '"name":"OKButton".*"color":\[1,1,1,1\]' <<<"$out" || fail "seven items open OK: $out"
[ "$(tail -n 5 <<<"$out" | tr '\n' ' ')" = "ending_type=3 LOSE_G=1 LOSE_G_NEW=0 WIN_G=0 CUSTOM_G=1 " ] ||
  fail "a gauge of 99 lost: $out"
went_to EndingScene "$out" || fail "the loss went to the ending: $out"
[ -s "$dir/rice/customize_g_1.png" ] || fail "the first look was kept"

# The second battle on the same save: won with eight items, look number 2.
out=$( (battle true false; put 3 7 11 15 19 2 6 10; echo 'tap OKButton'; echo 'wait 0.1'
  printf '%s\n' 'field ending_type' 'get WIN_G' 'get WIN_G_NEW' 'get CUSTOM_G') | run rice)
[ "$(tr '\n' ' ' <<<"$out")" = "ending_type=1 WIN_G=1 WIN_G_NEW=0 CUSTOM_G=2 " ] || fail "a full gauge won: $out"
[ -s "$dir/rice/customize_g_1.png" ] && [ -s "$dir/rice/customize_g_2.png" ] || fail "both looks kept"
ls "$dir/rice" | grep -q '\.tmp\|~' && fail "a half-written look was left: $(ls "$dir/rice")"

# The look is the square around the character, as wide as the area asks.
python3 - "$dir/rice/customize_g_2.png" <<'PY' || fail "the look's size"
import struct, sys
head = open(sys.argv[1], 'rb').read(32)
assert head[:8] == b'\x89PNG\r\n\x1a\n'
w, h, depth, kind = struct.unpack('>IIBB', head[16:26])
assert (w, h, depth, kind) == (640, 600, 8, 6), (w, h, depth, kind)
PY

# The bread side keeps its own keys, counter and pictures.
all_bread=$(own P01_Item_4 P02_Item_4 P03_Item_4 P04_Item_4 P05_Item_4 P01_Item_3 P02_Item_3 P03_Item_3)
out=$( (echo "$all_bread"; battle false false; put 3 7 11 15 19 2 6 10; echo 'tap OKButton'; echo 'wait 0.1'
  printf '%s\n' 'field ending_type' 'get WIN_P' 'get WIN_G' 'get CUSTOM_P' 'get CUSTOM_G' 'scene') | run bread)
expected='ending_type=1 WIN_P=1 WIN_G=0 CUSTOM_P=1 CUSTOM_G=0 scene=EndingScene '
[ "$(tr '\n' ' ' <<<"$out")" = "$expected" ] || fail "the bread win: $out"
[ -s "$dir/bread/customize_p_1.png" ] || fail "the bread look was kept"

# A narrow screen keeps a square look as wide as the screen.
out=$( (echo "$all_rice"; battle true false; put 3 7 11 15 19; echo 'tap OKButton'; echo 'wait 0.1'
  echo 'get CUSTOM_G') | "$game" --headless --script - --data-dir "$dir/narrow" --screen 540x960 2>"$dir/err")
[ "$out" = "CUSTOM_G=1" ] || fail "the narrow battle: $out"
python3 - "$dir/narrow/customize_g_1.png" <<'PY' || fail "the narrow look's size"
import struct, sys
w, h = struct.unpack('>II', open(sys.argv[1], 'rb').read(24)[16:24])
assert (w, h) == (540, 540), (w, h)
PY
# OK pressed again before the look is taken judges nothing twice: one look,
# one number.
out=$( (echo "$all_rice"; battle true false; put 3 7 11 15 19; printf '%s\n' 'call SelectOK' 'call SelectOK' \
  'wait 0.1' 'get CUSTOM_G') | run twice)
[ "$out" = "CUSTOM_G=1" ] || fail "OK twice: $out"
[ "$(ls "$dir/twice" | grep -c '^customize_g_')" = 1 ] || fail "OK twice kept: $(ls "$dir/twice")"
echo "battle judgement: ok"
