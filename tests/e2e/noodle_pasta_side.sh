#!/usr/bin/env bash
# The pasta side of noodle mode played through as a player would, from an
# empty save: the stage select opens stage 1, a small player reads the screen
# frame by frame and answers with taps until the minute is up, the result
# screen judges the clear and awards the stage's item, back on the stage
# select the next stage is open, and so on to stage 3; then the opponent
# opens the pasta battle.
source "$(dirname "$0")/noodle_lib.bash"

coproc G { "$game" --headless --script - --data-dir "$dir/side" --lang 22 --seed 11 2>"$dir/err"; }
say() { printf '%s\n' "$@" >&"${G[1]}"; }
# A query and its one line of reply.
ask() {
  say "$1"
  IFS= read -r -t 20 reply <&"${G[0]}" || fail "no reply to '$1': $(tail -n 3 "$dir/err")"
}
scene_is() { ask scene && [ "$reply" = "scene=$1" ]; }
int_of() { local v; v=$(nfield "$1" <<<"$reply"); printf '%s' "${v%.*}"; }
score() { ask 'show score_txt' && as_number "$(nfield text <<<"$reply")"; }

# Once the stage's clear is made, the player lets the minute run out.
finish() { say 'wait 61'; }

# The conveyor: fire at the slot under the aim; while it pays, fire again,
# and once it costs, let that slot slide by.
play_conveyor() {
  local before after
  while scene_is PanExStage01; do
    before=$(score)
    [ "$before" -ge 40 ] && { finish; continue; }
    say 'tap FireButton'
    after=$(score)
    if [ "$after" -le "$before" ]; then say 'wait 0.5'; fi
  done
}

# The chop: the marker sweeps 820 px a second from its start; chop when it
# will be over the centre, then wait out the strike and the new zone.
play_chop() {
  local x target frames
  while scene_is PanExStage02; do
    [ "$(score)" -ge 800 ] && { finish; continue; }
    ask 'show move' && x=$(int_of x)
    ask 'show ok' && target=$(int_of x)
    frames=$(((target - x) * 60 / 820 - 1))
    if [ "$frames" -lt 0 ]; then
      say 'wait 1'
      continue
    fi
    say "wait $(awk -v f="$frames" 'BEGIN { printf "%.4f", f / 60 }')" 'tap StrikeButton' 'wait 0.75'
  done
}

# The fruit tree: the pan swings from the middle (540) right to 840, back to
# 240 and to the middle again, 300 px a second from the start of play; a fruit
# tapped at height y reaches the rim (1270) in (1270 - y) / (1600 - y) s. The
# player picks the apple or green fruit hanging in its place that the pan will
# be under soonest (at its nearer turn, for the fruit beyond the swing), waits
# for the moment and taps it; a bug it drops while the pan is far away, so
# that something better grows there.
play_tree() {
  local frame=0 places plan recent=""
  ask 'where apple green mushi'
  places=$(grep -o '",[0-9]*,[0-9]*\]' <<<"$reply" | tr -d '"]' | tr '\n' ' ')
  while scene_is PanExStage03; do
    ask 'where apple green mushi'
    # A fruit just tapped hangs on for a frame before it falls: not again.
    plan=$(grep -o '"[a-z]*",[0-9]*,[0-9]*' <<<"$reply" | tr -d '"' | awk -F, -v now="$frame" \
      -v places="$places" -v recent="$recent" '
      function pan(t, s) {
        s = (300 * t) % 1200
        return s < 300 ? 540 + s : s < 900 ? 840 - (s - 300) : 240 + (s - 900)
      }
      BEGIN { best = -1 }
      index(" " places " ", " ," $2 "," $3 " ") && !index(" " recent " ", " " $2 "," $3 " ") {
        a = $2 < 240 ? 240 : $2 > 840 ? 840 : $2
        fall = (1270 - $3) / (1600 - $3)
        if ($1 == "mushi") {
          d = pan((now + 2) / 60 + fall) - a
          if (d > 250 || d < -250) { best = now; x = $2; y = $3 }
          next
        }
        n = 0
        if (a >= 540) s[n++] = a - 540
        s[n++] = 1140 - a
        if (a < 540) s[n++] = a + 660
        c = int(now / 240)
        for (k = c; k < c + 3; k++) for (i = 0; i < n; i++) {
          tap = int(((s[i] + 1200 * k) / 300 - fall) * 60) - 2
          if (tap >= now && (best < 0 || tap < best)) { best = tap; x = $2; y = $3 }
        }
      }
      END { if (best >= 0) print best - now, x, y }')
    if [ -z "$plan" ]; then
      say 'wait 0.25'
      frame=$((frame + 15))
      continue
    fi
    read -r wait fx fy <<<"$plan"
    # Far off, look again later: another fruit may have grown back by then.
    if [ "$wait" -gt 30 ]; then
      say 'wait 0.5'
      frame=$((frame + 30))
      continue
    fi
    say "wait $(awk -v f="$wait" 'BEGIN { printf "%.4f", f / 60 }')" "pointer down $fx $fy" "pointer up $fx $fy"
    frame=$((frame + wait + 2))
    recent="$fx,$fy"
  done
}

clear_stage() {
  local n=$1 play=$2 want key items=0
  say "tap StageBtnObjs_Pasta[$((n - 1))]" 'wait 0.1'
  scene_is "PanExStage0$n" || fail "stage button $n opened $reply"
  say 'tap Rule' 'wait 2.05'
  $play
  [ "$reply" = "scene=ResultScene_Ex" ] || fail "stage $n ended in $reply"
  ask 'field resultScore'
  case $n in 1) want=30 ;; 2) want=750 ;; 3) want=100 ;; esac
  [ "${reply#*=}" -ge "$want" ] || fail "stage $n played to ${reply#*=} only, short of $want"
  ask 'get EX_CLEAR_P'
  [ "$reply" = "EX_CLEAR_P=$n" ] || fail "stage $n cleared but the counter reads $reply"
  for i in 1 2 3 4; do
    ask "get EX_P0${n}_Item_$i"
    [ "${reply#*=}" = 1 ] && items=$((items + 1))
  done
  [ "$items" = 1 ] || fail "stage $n awarded $items items"
  echo "stage $n: $(ask 'field resultScore' && echo "${reply#*=}")"
  say 'ads interstitial none' 'tap BackButton' 'wait 0.2'
  scene_is SelectStageScene_Ex || fail "back from the result of stage $n went to $reply"
}

say 'field ismenmode true' 'field ispasta true' 'load SelectStageScene_Ex' 'wait 0.2'
scene_is SelectStageScene_Ex || fail "no noodle stage select: $reply"
clear_stage 1 play_conveyor
clear_stage 2 play_chop
clear_stage 3 play_tree
say 'tap PastaObj' 'wait 0.2'
scene_is TransformScene_Ex || fail "the opponent did not open the battle: $reply"
ask 'field selectStage'
[ "$reply" = "selectStage=1" ] || fail "the battle's opponent rank: $reply"
say 'wait 0'
exec {G[1]}>&-
wait "$G_PID" || fail "the console failed: $(tail -n 3 "$dir/err")"
echo "pasta side: ok"
