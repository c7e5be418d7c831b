#!/usr/bin/env bash
# The breakfast tab under the console: a frame opens only when its key holds
# exactly 1, on its own side only; an open frame enlarges its breakfast in
# its frame, a closed one sells its hint, shown in the device language; the
# tab keeps its fill when shown again and is filled afresh after a side switch.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
picture() { sed -n 's/.*"picture":\("[^"]*"\|null\).*/\1/p' <<<"$1" | tr -d '"'; }
active() { grep -q '"active":true' <<<"$1"; }
# 1 for each open frame of the four (its breakfast shown, no question mark
# and no hint button), 0 for each closed one, from the 12 lines at $1.
frames() {
  local i out="" result mark button
  for i in 0 1 2 3; do
    result=$(sed -n "$(($1 + 3 * i))p" <<<"$2")
    mark=$(sed -n "$(($1 + 3 * i + 1))p" <<<"$2")
    button=$(sed -n "$(($1 + 3 * i + 2))p" <<<"$2")
    if active "$result" && ! active "$mark" && ! active "$button"; then
      out+="1"
    elif ! active "$result" && active "$mark" && active "$button"; then
      out+="0"
    else
      out+="?"
    fi
  done
  echo "$out"
}
show_frames=$(for n in 1 2 3 4; do
  printf 'show Tyoshoku_Waku0%s_Result\nshow Tyoshoku_Waku0%s_Hatena\nshow Tyoshoku_Waku0%s_Button\n' \
    "$n" "$n" "$n"
done)
open() { printf '%s\n' "field ismodegohan $1" 'load MenuScene' 'wait 1.1' 'tap TabName_C' 'wait 0.1'; }

# A won and a lost rice battle open rice frames 1 and 3, and no bread frame.
out=$( (printf '%s\n' 'set WIN_G 1' 'set LOSE_G 1'; open true; echo "$show_frames"
  printf '%s\n' 'show Tyoshoku_Waku01' 'tap ChangeButton' 'wait 0.1'; echo "$show_frames") | run)
[ "$(frames 1 "$out")" = "1010" ] || fail "rice frames: $(frames 1 "$out") $out"
[ "$(picture "$(sed -n 1p <<<"$out")")" = "result_g_win" ] || fail "the won breakfast: $out"
[ "$(picture "$(sed -n 13p <<<"$out")")" = "result_back_g" ] || fail "an open frame: $out"
[ "$(frames 14 "$out")" = "0000" ] || fail "bread frames after the switch: $(frames 14 "$out")"

# Only exactly 1 opens a frame.
out=$( (printf '%s\n' 'set WIN_G 2' 'set DRAW_G -1' 'set LOSE_G 0' 'set SPECIAL_P 1'; open true
  echo "$show_frames"; printf '%s\n' 'show Tyoshoku_Waku01' 'tap ChangeButton' 'wait 0.1'
  echo "$show_frames"; echo 'show Tyoshoku_Waku04') | run)
[ "$(frames 1 "$out")" = "0000" ] || fail "rice with 2 and -1: $(frames 1 "$out")"
[ "$(picture "$(sed -n 13p <<<"$out")")" = "flame_back" ] || fail "a closed frame: $out"
[ "$(frames 14 "$out")" = "0001" ] || fail "bread's special: $(frames 14 "$out")"
[ "$(picture "$(tail -n 1 <<<"$out")")" = "result_back_special" ] || fail "special frame: $out"

# An open breakfast enlarged in its frame; a closed frame enlarges nothing.
out=$( (printf '%s\n' 'set LOSE_P 1'; open false; printf '%s\n' 'tap Tyoshoku_Waku03_Result' \
  'wait 0.1' 'show KakudaiImg' 'show KakudaiImgContents' 'tap KakudaiCloseButton' \
  'call Result_ImgBig 1' 'wait 0.1' 'show KakudaiImg') | run)
[ "$(picture "$(sed -n 1p <<<"$out")")" = "result_back_p" ] || fail "enlarged frame: $out"
[ "$(picture "$(sed -n 2p <<<"$out")")" = "result_p_lose" ] || fail "enlarged breakfast: $out"
active "$(sed -n 3p <<<"$out")" && fail "a closed frame enlarged: $out"

# The draw frame's hint in Korean: the Korean panel and the draw text; the
# hint buttons themselves are Korean.
out=$( (open true; printf '%s\n' 'show Tyoshoku_Waku02_Button' 'ads rewarded ready' \
  'tap Tyoshoku_Waku02_Button' 'ads finish earned' 'wait 0.1' 'show CanvasHint' 'show HintImg' \
  'show HintText' 'field hint_type') | run --lang 23)
[ "$(picture "$(sed -n 1p <<<"$out")")" = "k_btn_hint" ] || fail "Korean hint button: $out"
active "$(sed -n 2p <<<"$out")" || fail "no hint layer: $out"
[ "$(picture "$(sed -n 3p <<<"$out")")" = "k_hint_panel" ] || fail "Korean panel: $out"
[ "$(picture "$(sed -n 4p <<<"$out")")" = "k_hint_draw" ] || fail "Korean draw hint: $out"

# Shown again the tab keeps its fill; after a switch on another tab it is
# filled for the side on show.
out=$( (printf '%s\n' 'set WIN_G 0' 'set SPECIAL_P 1'; open true
  printf '%s\n' 'set WIN_G 1' 'tap TabName_I' 'tap TabName_C' 'wait 0.1' \
    'show Tyoshoku_Waku01_Result' 'tap TabName_I' 'wait 0.6' 'tap ChangeButton' 'wait 0.6' \
    'tap TabName_C' 'wait 0.1' 'show Tyoshoku_Waku04_Result' 'show BackGround') | run)
active "$(sed -n 1p <<<"$out")" && fail "the tab was filled again when shown: $out"
active "$(sed -n 2p <<<"$out")" || fail "not filled for bread after the switch: $out"
[ "$(picture "$(sed -n 3p <<<"$out")")" = "back_pan" ] || fail "the table's side: $out"
echo "menu breakfast: ok"
