#!/usr/bin/env bash
# Both windows of the result screen in each of the five languages: every
# caption and button shows its own language's picture, the game-over window
# says the score reached and the one needed, and the continue is offered only
# after a game over.
source "$(dirname "$0")/lib.bash"

# Rice stage 1 ends at 3 (a game over, 5 clears) or at 8 (a clear).
window() {
  "$game" --headless --script - --data-dir "$dir/$1-$2" --lang "$1" 2>"$dir/err" <<EOF_SCRIPT
field ismodegohan true
field selectStage 1
field resultScore $2
load ResultScene
wait 0.2
show GameOverText
show Text01
show Text02
show RewardButton
show RetryButton
show BackButton
show CollectionButton
show TwitterLabel
show LineLabel
show GameOverScoreText
EOF_SCRIPT
}

#    code prefix game-over line
while IFS='|' read -r code prefix line; do
  out=$(window "$code" 3) || fail "language $code, game over: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  [ "$(picture "${l[0]}")" = "${prefix}gameover_title" ] || fail "language $code game-over caption: ${l[0]}"
  for i in 3 4 5 6; do
    case $i in 3) want=btn_reward ;; 4) want=btn_retry ;; 5) want=btn_back ;; 6) want=btn_collection ;; esac
    [ "$(picture "${l[$i]}")" = "$prefix$want" ] || fail "language $code game over: ${l[$i]}"
  done
  [ "$(active "${l[3]}")" = true ] || fail "language $code: no continue after a game over"
  [ "$(picture "${l[7]}")" = "${prefix}label_post" ] || fail "language $code post label: ${l[7]}"
  [ "$(picture "${l[8]}")" = "${prefix}label_message" ] || fail "language $code send label: ${l[8]}"
  [ "$(active "${l[9]}")" = true ] && [ "$(text "${l[9]}")" = "$line" ] ||
    fail "language $code game-over line: ${l[9]}"

  out=$(window "$code" 8) || fail "language $code, clear: $(cat "$dir/err")"
  mapfile -t l <<<"$out"
  [ "$(active "${l[0]}")" = false ] || fail "language $code: the game-over caption on a clear"
  [ "$(picture "${l[1]}")" = "${prefix}clear_title" ] || fail "language $code clear caption: ${l[1]}"
  [ "$(picture "${l[2]}")" = "${prefix}get_caption" ] || fail "language $code item caption: ${l[2]}"
  [ "$(active "${l[3]}")" = false ] || fail "language $code: a continue offered after a clear"
  [ "$(picture "${l[4]}")" = "${prefix}btn_retry" ] || fail "language $code clear retry: ${l[4]}"
  [ "$(picture "${l[5]}")" = "${prefix}btn_back" ] || fail "language $code clear back: ${l[5]}"
  [ "$(active "${l[9]}")" = false ] || fail "language $code: the game-over line on a clear"
done <<'EOF_TABLE'
22||スコア 3 ／ クリア 5点
10|e_|Score 3 / Clear at 5
23|k_|점수 3 / 클리어 5점
40|s_|得分 3 / 过关 5分
41|t_|得分 3 / 過關 5分
EOF_TABLE
echo "result languages: ok"
