#!/usr/bin/env bash
# The looks album under the console: the side's looks four a page, newest
# first, with the arrows only when there is more than a page; a page beyond
# the other side's looks after a switch shows its last; a tap enlarges a look
# in its frame; and every kind of bad look file leaves an empty frame, a log
# line naming it, and a menu that works on.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
picture() { sed -n 's/.*"picture":\("[^"]*"\|null\).*/\1/p' <<<"$1" | tr -d '"'; }
active() { grep -q '"active":true' <<<"$1"; }
# Each frame's look (or "-" when the frame is hidden), then both arrows (1 shown).
page() {
  local line out=""
  for line in $(sed -n "$1,$(($1 + 5))p" <<<"$2" | tr ' ' '_'); do
    case $line in
      *Henshin_Img*) active "$line" && out+="$(picture "$line" | sed 's/customize_._\(.*\)\.png/\1/') " || out+="- " ;;
      *) active "$line" && out+="1 " || out+="0 " ;;
    esac
  done
  echo "${out% }"
}
show_page='show Henshin_Img01
show Henshin_Img02
show Henshin_Img03
show Henshin_Img04
show Henshin_Left
show Henshin_Right'
open() { printf '%s\n' "field ismodegohan $1" 'load MenuScene' 'wait 1.1' 'tap TabName_H' 'wait 0.1'; }

# A real PNG to stand for every look: the game's own screenshot.
mkdir -p "$dir/D"
printf '%s\n' 'load StyleScene' 'wait 0.1' "screenshot $dir/look.png" | run
for n in 1 2 3 4 5 6; do cp "$dir/look.png" "$dir/D/customize_g_$n.png"; done
for n in 1 2 3 4; do cp "$dir/look.png" "$dir/D/customize_p_$n.png"; done

# None: no frame, no arrow.
out=$( (echo 'set CUSTOM_G 0'; open true; echo "$show_page") | run)
[ "$(page 1 "$out")" = "- - - - 0 0" ] || fail "no looks: $(page 1 "$out")"

# Six: 6 5 4 3 with both arrows; right: 2 1; right again: the same; left: back.
out=$( (echo 'set CUSTOM_G 6'; open true; echo "$show_page"; echo 'tap Henshin_Right'
  echo "$show_page"; echo 'tap Henshin_Right'; echo "$show_page"; echo 'tap Henshin_Left'
  echo "$show_page"; echo 'sounds') | run)
[ "$(page 1 "$out")" = "6 5 4 3 1 1" ] || fail "page 1 of six: $(page 1 "$out")"
[ "$(page 7 "$out")" = "2 1 - - 1 1" ] || fail "page 2 of six: $(page 7 "$out")"
[ "$(page 13 "$out")" = "2 1 - - 1 1" ] || fail "right past the oldest: $(page 13 "$out")"
[ "$(page 19 "$out")" = "6 5 4 3 1 1" ] || fail "left back: $(page 19 "$out")"
# The arrows make no sound; the tab button does.
[ "$(tail -n 1 <<<"$out")" = "sounds=bgm:1,se:1" ] || fail "the arrows' sounds: $out"

# Bread with four: a full page and no arrows.
out=$( (echo 'set CUSTOM_P 4'; open false; echo "$show_page") | run)
[ "$(page 1 "$out")" = "4 3 2 1 0 0" ] || fail "four bread looks: $(page 1 "$out")"

# On rice's second page, a switch to bread with two shows bread's two.
out=$( (printf '%s\n' 'set CUSTOM_G 6' 'set CUSTOM_P 2'; open true
  printf '%s\n' 'tap Henshin_Right' 'tap ChangeButton' 'wait 0.1' "$show_page" 'tap ChangeButton' \
    'wait 0.1' "$show_page") | run)
[ "$(page 1 "$out")" = "2 1 - - 0 0" ] || fail "bread after rice's page 2: $(page 1 "$out")"
[ "$(page 7 "$out")" = "6 5 4 3 1 1" ] || fail "rice again: $(page 7 "$out")"

# A tap on frame 2 enlarges its look in the album's frame; close shuts it.
out=$( (echo 'set CUSTOM_G 6'; open true; printf '%s\n' 'tap Henshin_Button02' 'wait 0.1' \
  'show KakudaiImg' 'show KakudaiImgContents' 'tap KakudaiCloseButton' 'wait 0.1' \
  'show KakudaiImg') | run)
active "$(sed -n 1p <<<"$out")" || fail "not enlarged: $out"
[ "$(picture "$(sed -n 1p <<<"$out")")" = "henshin_back" ] || fail "enlarged frame: $out"
[ "$(picture "$(sed -n 2p <<<"$out")")" = "customize_g_5.png" ] || fail "enlarged look: $out"
active "$(sed -n 3p <<<"$out")" && fail "close left it open: $out"

# Bad files: 6 missing, 5 empty, 4 cut short, 3 not a PNG, 2 claiming
# 20000 x 20000 pixels, 1 a link out of the data folder. Each frame stays
# empty, the log names each file, and the tabs and the switch still answer.
rm "$dir/D/customize_g_6.png"
: >"$dir/D/customize_g_5.png"
head -c 300 "$dir/look.png" >"$dir/D/customize_g_4.png"
echo 'not a picture at all' >"$dir/D/customize_g_3.png"
{ head -c 16 "$dir/look.png"; printf '\x00\x00\x4e\x20\x00\x00\x4e\x20'; tail -c +25 "$dir/look.png"; } \
  >"$dir/D/customize_g_2.png"
cp "$dir/look.png" "$dir/outside.png"
rm "$dir/D/customize_g_1.png"
ln -s ../outside.png "$dir/D/customize_g_1.png"
out=$( (echo 'set CUSTOM_G 6'; open true; printf '%s\n' "$show_page" 'show Henshin_Waku01' \
  'tap Henshin_Right' "$show_page" 'show Henshin_Waku02' 'tap TabName_I' 'wait 0.6' \
  'show GohanItems[0]' 'tap ChangeButton' 'wait 0.6' 'show ChangeButton' 'scene') | run)
[ "$(page 1 "$out")" = "- - - - 1 1" ] || fail "bad looks shown: $(page 1 "$out")"
active "$(sed -n 7p <<<"$out")" && [ "$(picture "$(sed -n 7p <<<"$out")")" = "henshin_no" ] ||
  fail "a bad look's frame is not the empty frame: $out"
[ "$(page 8 "$out")" = "- - - - 1 1" ] || fail "bad looks on page 2: $(page 8 "$out")"
[ "$(picture "$(sed -n 14p <<<"$out")")" = "henshin_no" ] || fail "page 2's frame: $out"
active "$(sed -n 15p <<<"$out")" || fail "the items tab after bad looks: $out"
[ "$(picture "$(sed -n 16p <<<"$out")")" = "icon_gohan" ] || fail "the switch after bad looks: $out"
for why in 'customize_g_6.png" not shown: missing' 'customize_g_5.png" not shown: empty' \
  'customize_g_4.png" not shown: damaged' 'customize_g_3.png" not shown: not a PNG' \
  'customize_g_2.png" not shown: too large (20000x20000)' \
  'customize_g_1.png" not shown: a link out of the folder'; do
  grep -qF "$why" "$dir/err" || fail "no log line '$why': $(cat "$dir/err")"
done
echo "menu looks: ok"
