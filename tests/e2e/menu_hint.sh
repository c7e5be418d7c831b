#!/usr/bin/env bash
# A breakfast hint bought with a rewarded video: watched, the hint layer takes
# the menu's place with the hint of its kind in the device language; closed
# early, failed or never ready, no hint and the menu works on. While the video
# plays, every control of the menu does nothing.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
active() { grep -q '"active":true' <<<"$1"; }
picture() { sed -n 's/.*"picture":"\([^"]*\)".*/\1/p' <<<"$1"; }
open='field collection_back_type 0
field ismodegohan true
set G01_Item_1 1
load MenuScene
wait 1.1
ads rewarded ready
sounds'
# (each run below drops that first line: the menu's music)

# A draw hint in Korean; under the video the side switch, the items tab, an
# item, the back button and a second hint are all dead.
out=$( (echo "$open"; printf '%s\n' 'call HintSelect 2' 'ads' 'sounds' 'tap ChangeButton' \
  'tap TabName_I' 'tap GohanItems[0]' 'tap BackButton' 'call HintSelect 1' 'wait 1' 'sounds' \
  'scene' 'show KakudaiImg' 'show ChangeButton' 'ads finish earned' 'wait 0.1' 'show CanvasHint' \
  'show CanvasUI' 'show HintImg' 'show HintText' 'tap HintCloseButton' 'wait 0.1' \
  'show CanvasHint' 'show CanvasUI' 'sounds') | run --lang 23 | tail -n +2)
grep -q 'showing:rewarded' <<<"$(sed -n 1p <<<"$out")" || fail "no video: $out"
[ "$(sed -n 2p <<<"$out")" = "sounds=se:1,pause" ] || fail "the press: $out"
[ "$(sed -n 3p <<<"$out")" = "sounds=" ] || fail "controls under the video made sounds: $out"
[ "$(sed -n 4p <<<"$out")" = "scene=MenuScene" ] || fail "left under the video: $out"
active "$(sed -n 5p <<<"$out")" && fail "enlarged under the video: $out"
[ "$(picture "$(sed -n 6p <<<"$out")")" = "icon_pan" ] || fail "side switched under the video: $out"
active "$(sed -n 7p <<<"$out")" || fail "hint layer not shown: $out"
active "$(sed -n 8p <<<"$out")" && fail "menu layer over the hint: $out"
[ "$(picture "$(sed -n 9p <<<"$out")")" = "k_hint_panel" ] || fail "Korean panel: $out"
[ "$(picture "$(sed -n 10p <<<"$out")")" = "k_hint_draw" ] || fail "Korean draw hint: $out"
active "$(sed -n 11p <<<"$out")" && fail "hint not closed: $out"
active "$(sed -n 12p <<<"$out")" || fail "menu not back: $out"
grep -q 'se:1' <<<"$(tail -n 1 <<<"$out")" || fail "close made no sound: $out"

# From the breakfast tab's own hint button, then under the video the album's
# arrows, its looks and the breakfasts are dead too; after the video they
# answer again.
mkdir -p "$dir/D"
printf '%s\n' 'load StyleScene' 'wait 0.1' "screenshot $dir/D/customize_g_1.png" | run
for n in 2 3 4 5 6; do cp "$dir/D/customize_g_1.png" "$dir/D/customize_g_$n.png"; done
out=$( (printf '%s\n' 'set CUSTOM_G 6' 'set WIN_G 1'; echo "$open"; printf '%s\n' 'tap TabName_H' \
  'call HintSelect 3' 'tap Henshin_Right' 'call HenshinRight' 'tap Henshin_Button01' 'wait 0.1' \
  'show Henshin_Img01' 'show KakudaiImg' 'ads finish early' 'wait 0.1' 'tap TabName_C' 'ads rewarded ready' \
  'tap Tyoshoku_Waku02_Button' 'ads' 'tap Tyoshoku_Waku01_Result' 'wait 0.1' 'show KakudaiImg' \
  'ads finish early' 'wait 0.1' 'tap TabName_H' 'tap Henshin_Right' 'show Henshin_Img01') | run |
  tail -n +2)
[ "$(picture "$(sed -n 1p <<<"$out")")" = "customize_g_6.png" ] || fail "paged under the video: $out"
active "$(sed -n 2p <<<"$out")" && fail "a look enlarged under the video: $out"
grep -q 'showing:rewarded' <<<"$(sed -n 3p <<<"$out")" || fail "the hint button sold no video: $out"
active "$(sed -n 4p <<<"$out")" && fail "a breakfast enlarged under the video: $out"
[ "$(picture "$(sed -n 5p <<<"$out")")" = "customize_g_2.png" ] || fail "paging after the video: $out"

# Each kind in Japanese: win, draw, lose, the challenge's special breakfast.
for case in 1:hint_win 2:hint_draw 3:hint_lose 4:hint_challenge; do
  out=$( (echo "$open"; printf '%s\n' "call HintSelect ${case%%:*}" 'ads finish earned' 'wait 0.1' \
    'show HintText' 'show HintImg') | run --lang 22 | tail -n +2)
  [ "$(picture "$(sed -n 1p <<<"$out")")" = "${case#*:}" ] || fail "hint ${case%%:*}: $out"
  [ "$(picture "$(sed -n 2p <<<"$out")")" = "hint_panel" ] || fail "Japanese panel: $out"
done

# Closed early or failed: no hint, and the menu answers again at once.
for end in early fail; do
  out=$( (echo "$open"; printf '%s\n' 'call HintSelect 1' "ads finish $end" 'wait 0.1' 'sounds' \
    'show CanvasHint' 'show CanvasUI' 'tap ChangeButton' 'wait 0.1' 'sounds') |
    run | tail -n +2)
  active "$(sed -n 2p <<<"$out")" && fail "a hint after '$end': $out"
  active "$(sed -n 3p <<<"$out")" || fail "menu hidden after '$end': $out"
  [ "$(sed -n 4p <<<"$out")" = "sounds=se:1" ] || fail "menu still locked after '$end': $out"
done

# No video ready, or a hint kind there is none of: nothing is shown, nothing
# is locked.
for ask in 'ads rewarded none:call HintSelect 1' 'ads rewarded ready:call HintSelect 7'; do
  out=$( (echo "$open"; printf '%s\n' "${ask%%:*}" "${ask#*:}" 'ads' 'sounds' 'tap ChangeButton' \
    'sounds') | run | tail -n +2)
  grep -q 'showing:rewarded' <<<"$(sed -n 1p <<<"$out")" && fail "a video for '$ask': $out"
  [ "$(sed -n 2p <<<"$out")" = "sounds=se:1" ] || fail "the press for '$ask': $out"
  [ "$(sed -n 3p <<<"$out")" = "sounds=se:1" ] || fail "menu locked after '$ask': $out"
done
echo "menu hint: ok"
