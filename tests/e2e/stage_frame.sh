#!/usr/bin/env bash
# The stage frame, seen through rice stage 1: a continue skips the rule card
# but not the banner and starts from the score reached; the back button is
# hidden during the banner and in play leaves for the stage select.
source "$(dirname "$0")/lib.bash"
line() { sed -n "${1}p" <<<"$2"; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }

out=$("$game" --headless --script - --data-dir "$dir/D" --seed 3 2>"$dir/err" <<'EOF_SCRIPT'
field isContinue true
field resultScore 7
load GohanStage01
wait 0.1
show CanvasRule
show BackButton
wait 1
show StartText
show BackButton
wait 2.1
show StartText
show ScoreText
show BackButton
field isContinue
sounds
tap BackButton
scene
field isContinue
field resultScore
sounds
EOF_SCRIPT
) || fail "the script stopped: $(cat "$dir/err")"

[ "$(active "$(line 1 "$out")")" = false ] || fail "rule card on a continue: $out"
[ "$(active "$(line 2 "$out")")" = false ] || fail "back button before the banner: $out"
[ "$(active "$(line 3 "$out")")" = true ] || fail "no banner on a continue: $out"
[ "$(active "$(line 4 "$out")")" = false ] || fail "back button during the banner: $out"
[ "$(active "$(line 5 "$out")")" = false ] || fail "banner after play began: $out"
[ "$(text "$(line 6 "$out")")" = 7 ] || fail "continued score: $(line 6 "$out")"
[ "$(active "$(line 7 "$out")")" = true ] || fail "no back button in play: $out"
[ "$(line 8 "$out")" = "isContinue=true" ] || fail "continue flag in play: $out"
[ "$(line 9 "$out")" = "sounds=bgm:2,stop,se:1,se:2" ] || fail "start sounds: $(line 9 "$out")"
[ "$(line 10 "$out")" = "scene=SelectStageScene" ] || fail "back went elsewhere: $out"
[ "$(line 11 "$out")" = "isContinue=false" ] || fail "back kept the continue flag: $out"
[ "$(line 12 "$out")" = "resultScore=7" ] || fail "back wrote the result: $out"
[ "$(cut -d, -f1 <<<"$(line 13 "$out")")" = "sounds=se:1" ] || fail "back button sound: $(line 13 "$out")"
echo "stage frame: ok"
