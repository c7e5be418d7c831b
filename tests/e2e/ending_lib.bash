# Shared by the ending scripts: a save of its own per run, the taps of a
# player who reads each page to its end, and what a show line says.
source "$(dirname "$0")/battle_lib.bash"
# The pages as a player taps through them, each wait ending once the page is
# up (a page fades in over 1 s; the face-off takes 5.85 s and leaves by
# itself; the result page holds 2.5 s).
page0='wait 1.6'
page1=$'tap TapScreen\nwait 2.1'
page2=$'tap TapScreen\nwait 1.1'
page3='wait 6.9'
page4=$'tap TapScreen\nwait 3.6'
# The tap on the result page, and the next view once its mask is down again.
leave=$'tap TapScreen\nwait 1.1'
next_up='wait 3.1'
# The whole story to the result page, and on to the way on.
to_result="$page0
$page1
$page2
$page3
$page4"
to_leave="$to_result
$leave"
# ending MODE...: the game-state fields as `field` lines, then the ending loaded.
ending() {
  for f in "$@"; do echo "field ${f%%=*} ${f#*=}"; done
  echo 'load EndingScene'
}
picture() { sed -n 's/.*"picture":"\([^"]*\)".*/\1/p; s/.*"picture":null.*/none/p' <<<"$1"; }
active() { grep -q '"active":true' <<<"$1"; }
# The ending's own effects (37 to 41) in the order they played.
effects() { grep '^sounds=' <<<"$1" | cut -d= -f2 | tr ',' '\n' | grep -E '^se:(3[7-9]|4[01])$' | tr '\n' ' '; }
# line N of the output
at() { sed -n "$1p" <<<"$2"; }
