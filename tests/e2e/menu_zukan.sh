#!/usr/bin/env bash
# The picture book of the challenge and noodle menu under the console: three
# pages of three entries, each revealed only by its own win; the arrows walk
# the pages and stop at the ends; an arrow pressed while a page builds does
# nothing; the side switch leaves the book alone.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" "$@" 2>"$dir/err"; }
picture() { sed -n 's/.*"picture":\("[^"]*"\|null\).*/\1/p' <<<"$1" | tr -d '"'; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { grep -q '"active":true' <<<"$1"; }
# The page on show: its title, then each entry's name picture or "??????".
page='show ZukanPageTitle
show names[0]
show nameImgs[0]
show names[1]
show nameImgs[1]
show names[2]
show nameImgs[2]
show LeftBtn
show RightBtn'
entries() {
  local out line i
  out="$(picture "$(sed -n "$1p" <<<"$2")")"
  for i in 0 1 2; do
    line=$(sed -n "$(($1 + 1 + 2 * i))p" <<<"$2")
    if [ "$(text "$line")" = "??????" ]; then
      out+=" ??????"
    else
      out+=" $(picture "$(sed -n "$(($1 + 2 + 2 * i))p" <<<"$2")")"
    fi
  done
  for i in 7 8; do active "$(sed -n "$(($1 + i))p" <<<"$2")" && out+=" 1" || out+=" 0"; done
  echo "$out"
}
open='field isomakemode true
field ismodegohan true
load MenuScene_Ex
wait 1.1
tap TabName_C
wait 0.6'

# Only the penne won: page 3's first entry, nothing else, in English.
out=$( (echo 'set FIRST_WIN_PENNE 1'; echo "$open"; echo "$page"; printf '%s\n' 'tap RightBtn' \
  'wait 0.6' "$page" 'tap RightBtn' 'wait 0.6' "$page" 'call SelectRight' 'wait 0.6' "$page" \
  'sounds') | run --lang 10)
[ "$(entries 1 "$out")" = "e_page_ramen ?????? ?????? ?????? 0 1" ] || fail "page 1: $(entries 1 "$out")"
[ "$(entries 10 "$out")" = "e_page_pasta ?????? ?????? ?????? 1 1" ] || fail "page 2: $(entries 10 "$out")"
[ "$(entries 19 "$out")" = "e_page_boss e_name_boss_1 ?????? ?????? 1 0" ] ||
  fail "page 3: $(entries 19 "$out")"
[ "$(entries 28 "$out")" = "e_page_boss e_name_boss_1 ?????? ?????? 1 0" ] ||
  fail "right on page 3: $(entries 28 "$out")"
[ "$(tail -n 1 <<<"$out")" = "sounds=bgm:1,se:1,se:1,se:1,se:1" ] || fail "arrow sounds: $out"

# Each page's own keys, in Japanese; left walks back and stops at page 1.
out=$( (printf '%s\n' 'set FIRST_WIN_PENNE 0' 'set WIN_EX_G03 1' 'set WIN_EX_P02 1' \
  'set LASTBOSS_WIN 1' 'set FIRST_WIN_HIYASHI 1'; echo "$open"; echo "$page"; printf '%s\n' 'tap RightBtn' 'wait 0.6' \
  "$page" 'tap RightBtn' 'wait 0.6' "$page" 'tap LeftBtn' 'wait 0.6' 'tap LeftBtn' 'wait 0.6' \
  'call SelectLeft' 'wait 0.6' "$page") | run --lang 22)
[ "$(entries 1 "$out")" = "page_ramen ?????? ?????? name_ramen_3 0 1" ] || fail "ramen: $(entries 1 "$out")"
[ "$(entries 10 "$out")" = "page_pasta ?????? name_pasta_2 ?????? 1 1" ] || fail "pasta: $(entries 10 "$out")"
[ "$(entries 19 "$out")" = "page_boss ?????? name_boss_2 name_boss_3 1 0" ] ||
  fail "last boss: $(entries 19 "$out")"
[ "$(entries 28 "$out")" = "page_ramen ?????? ?????? name_ramen_3 0 1" ] ||
  fail "left to page 1: $(entries 28 "$out")"

# An arrow while the page builds is ignored; the side switch keeps the page.
out=$( (echo "$open"; printf '%s\n' 'tap RightBtn' 'wait 0.1' 'tap RightBtn' 'wait 0.6' \
  'show ZukanPageTitle' 'tap ChangeButton' 'wait 0.6' 'show ZukanPageTitle' 'show ChangeButton') |
  run --lang 22)
[ "$(picture "$(sed -n 1p <<<"$out")")" = "page_pasta" ] || fail "a press during the build: $out"
[ "$(picture "$(sed -n 2p <<<"$out")")" = "page_pasta" ] || fail "the switch turned the page: $out"
[ "$(picture "$(sed -n 3p <<<"$out")")" = "icon_gohan" ] || fail "the switch did not switch: $out"
echo "menu zukan: ok"
