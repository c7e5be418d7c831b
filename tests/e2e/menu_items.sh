#!/usr/bin/env bash
# The items tab under the console: owned items whiten their own cell of their
# own side with their name, the side switch refills the grid (a second press
# while it fills is ignored), an owned item opens enlarged and a locked one
# does not, and challenge mode shows its own list.
source "$(dirname "$0")/lib.bash"
# A Japanese device unless a case names another language (the last --lang wins).
run() { "$game" --headless --script - --data-dir "$dir/D" --lang 22 "$@" 2>"$dir/err"; }
color() { sed -n 's/.*"color":\[\([^]]*\)\].*/\1/p' <<<"$1"; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { grep -q '"active":true' <<<"$1"; }

# Rice stage 3 item 2 is cell 9 of the rice grid, and no bread cell.
out=$(printf '%s\n' 'set G03_Item_2 1' 'field ismodegohan true' 'load MenuScene' 'wait 1.1' \
  'show GohanItemPictures[9]' 'show GohanItemPictures[8]' 'show GohanItemNames[9]' \
  'show GohanItemNames[8]' 'show ChangeButton' 'tap ChangeButton' 'wait 0.1' 'tap ChangeButton' \
  'wait 1' 'show PanItemPictures[9]' 'field ismodegohan' 'sounds' | run)
[ "$(color "$(sed -n 1p <<<"$out")")" = "1,1,1,1" ] || fail "owned cell not white: $out"
[ "$(color "$(sed -n 2p <<<"$out")")" != "1,1,1,1" ] || fail "locked cell white: $out"
[ "$(text "$(sed -n 3p <<<"$out")")" = "めざし" ] || fail "owned name: $out"
[ "$(text "$(sed -n 4p <<<"$out")")" = "???" ] || fail "locked name: $out"
grep -q '"picture":"icon_pan"' <<<"$(sed -n 5p <<<"$out")" || fail "switch shows the other side: $out"
[ "$(color "$(sed -n 6p <<<"$out")")" != "1,1,1,1" ] || fail "a rice item owned on bread: $out"
# The second press came while the bread grid filled: bread stays, one sound.
[ "$(tail -n 1 <<<"$out")" = "sounds=bgm:1,se:1" ] || fail "the switches' sounds: $out"

# Enlarged: an owned item with its name in the device language; closed by
# its button; a locked item opens nothing.
out=$(printf '%s\n' 'set P02_Item_3 1' 'field ismodegohan false' 'load MenuScene' 'wait 1.1' \
  'sounds' 'tap PanItems[6]' 'wait 0.1' 'show KakudaiImg' 'show KakudaiImgContents' \
  'show KakudaiName' 'tap KakudaiCloseButton' 'wait 0.1' 'show KakudaiImg' 'tap PanItems[0]' \
  'wait 0.1' 'show KakudaiImg' 'sounds' | run --lang 10)
active "$(sed -n 2p <<<"$out")" || fail "not enlarged: $out"
grep -q '"picture":"P02_Item_3"' <<<"$(sed -n 3p <<<"$out")" || fail "enlarged picture: $out"
[ "$(text "$(sed -n 4p <<<"$out")")" = "Thick Corn Soup" ] || fail "the English name: $out"
active "$(sed -n 5p <<<"$out")" && fail "close left it open: $out"
active "$(sed -n 6p <<<"$out")" && fail "a locked item opened: $out"
[ "$(tail -n 1 <<<"$out")" = "sounds=se:1,se:1" ] || fail "enlarge and close sounds: $out"

# Challenge mode: one item a stage, bread stage 4's is the fourth.
out=$(printf '%s\n' 'set OK_P04_Item 1' 'set P04_Item_1 1' 'field isomakemode true' \
  'field ismodegohan false' 'load MenuScene_Ex' 'wait 1.1' 'scene' 'show PanItemPictures[3]' \
  'show PanItemPictures[0]' | run)
grep -qx 'scene=MenuScene_Ex' <<<"$out" || fail "no challenge menu: $out"
[ "$(color "$(sed -n 2p <<<"$out")")" = "1,1,1,1" ] || fail "challenge item 4: $out"
[ "$(color "$(sed -n 3p <<<"$out")")" != "1,1,1,1" ] || fail "a main item in the challenge list: $out"
out=$(printf '%s\n' 'field isomakemode true' 'field ismodegohan true' 'load MenuScene_Ex' 'wait 1.1' \
  'show GohanItemPictures[4]' 'show GohanItemPictures[5]' | run)
# The fifth cell is there; asking for a sixth is an error of the script.
[ $? = 2 ] && grep -q '"GohanItemPictures\[4\]"' <<<"$out" || fail "challenge list not five: $out"
echo "menu items: ok"
