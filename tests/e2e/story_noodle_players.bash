# How a player plays each noodle stage, from what is on the screen: each
# play_* looks with `where` and `show` and answers with the pointer until the
# stage hands over (its score label is gone). Everything is in whole screen
# pixels, y down. A MOST argument stops the scoring there, for a lower band.

# still_playing: the stage is still on the screen.
still_playing() {
  look score_txt
  [ -n "${seen_name[0]:-}" ]
}
# score_now: the score on the label, as a number, in $score.
score_now() {
  text_of score_txt
  score=$((10#${text#-}))
  [[ $text != -* ]] || score=$((-score))
}

# Last boss 1: a pot's good object (OBJ01) is tapped once it shows above
# the pot's mouth; the bad one (OBJ02) is left alone. A hit object wears its
# hit picture (OBJ01_2) until the pot pops anew.
play_boss01() {
  local most=${1:-999} i j hit
  while still_playing; do
    score_now
    look OBJ01 OBJ01_2 Bottom
    local -a bottom=() hits=()
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        Bottom) bottom+=("${seen_x[i]}:${seen_y[i]}") ;;
        OBJ01_2) hits+=("${seen_x[i]}:${seen_y[i]}") ;;
      esac
    done
    for ((i = 0; i < ${#seen_name[@]} && score < most; i++)); do
      [ "${seen_name[i]}" = OBJ01 ] || continue
      hit=0
      for j in "${hits[@]}"; do [ "$j" != "${seen_x[i]}:${seen_y[i]}" ] || hit=1; done
      ((hit == 0)) || continue
      # Risen at least a third of the way out of its pot.
      for j in "${bottom[@]}"; do
        [ "${j%:*}" = "${seen_x[i]}" ] || continue
        if ((${j#*:} - seen_y[i] > 60 && ${j#*:} - seen_y[i] < 400)); then
          say "pointer down ${seen_x[i]} ${seen_y[i]}" "pointer up ${seen_x[i]} ${seen_y[i]}"
          score=$((score + 1))
        fi
      done
    done
    say 'wait 0.1'
  done
}

# Last boss 2: Pan is dragged under the next egg to fall on it, and out of
# the way of a chili, towards the egg after it. Throws land a second apart,
# so the one arriving next is the only one that matters.
play_boss02() {
  local most=${1:-999} i px py first next want d
  while still_playing; do
    score_now
    look Player egg tougarashi
    seen_index Player || { say 'wait 0.1'; continue; }
    px=${seen_x[at]} py=${seen_y[at]}
    # The lowest two not yet past Pan's feet, first the one arriving.
    first="" next=""
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      [ "${seen_name[i]}" != Player ] && ((seen_y[i] < py + 140)) || continue
      if [ -z "$first" ] || ((seen_y[i] > seen_y[first])); then
        next=$first first=$i
      elif [ -z "$next" ] || ((seen_y[i] > seen_y[next])); then
        next=$i
      fi
    done
    want=$px
    if [ -n "$first" ]; then
      if [ "${seen_name[first]}" = egg ] && ((score < most)); then
        want=${seen_x[first]}
      else
        [ -n "$next" ] && [ "${seen_name[next]}" = egg ] && ((score < most)) && want=${seen_x[next]}
        d=$((want - seen_x[first]))
        # Too near the chili: to its far side from the middle of the screen.
        if ((d > -260 && d < 260)); then
          if ((seen_x[first] > 540)); then want=$((seen_x[first] - 300)); else want=$((seen_x[first] + 300)); fi
        fi
      fi
    fi
    d=$((want - px))
    if ((d > 10 || d < -10)); then say "pointer down $px $py" "pointer move $want $py" "pointer up $want $py"; fi
    say 'wait 0.1'
  done
}

# Last boss 3: Gohan swipes to the lane whose marcher is nearest the end and
# shoots it. A shot marcher shows its hit (damage) until it is gone; those
# still waiting stand in the gate at the top.
play_boss03() {
  local most=${1:-999} i j lane best by px dead ax ay
  local -a lane_x=()
  look Player_Left Player_Start Player_Right AttackButton
  # Gohan's three places give the lanes.
  for i in 0 1 2 3; do
    case ${seen_name[i]} in
      Player_Left) lane_x[0]=${seen_x[i]} ;;
      Player_Start) lane_x[1]=${seen_x[i]} ;;
      Player_Right) lane_x[2]=${seen_x[i]} ;;
      *) ax=${seen_x[i]} ay=${seen_y[i]} ;;
    esac
  done
  while still_playing; do
    score_now
    look obj_teshita obj_tougarashi obj_onion damage Player
    seen_index Player || { say 'wait 0.1'; continue; }
    px=${seen_x[at]} best="" by=0
    ((score < most)) || { say 'wait 0.2'; continue; }
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      [ "${seen_name[i]}" != damage ] && [ "${seen_name[i]}" != Player ] && ((seen_y[i] > 480)) || continue
      dead=0
      for ((j = 0; j < ${#seen_name[@]}; j++)); do
        [ "${seen_name[j]}" = damage ] && ((seen_x[j] == seen_x[i] && seen_y[j] == seen_y[i])) && dead=1
      done
      ((dead == 0 && seen_y[i] > by)) && best=$i by=${seen_y[i]}
    done
    [ -n "$best" ] || { say 'wait 0.1'; continue; }
    for lane in 0 1 2; do ((lane_x[lane] == seen_x[best])) && break; done
    for i in 0 1 2; do ((lane_x[i] == px)) && break; done
    while ((i < lane)); do say 'pointer down 540 1000' 'pointer move 760 1000' 'pointer up 760 1000'; i=$((i + 1)); done
    while ((i > lane)); do say 'pointer down 540 1000' 'pointer move 320 1000' 'pointer up 320 1000'; i=$((i - 1)); done
    say "pointer down $ax $ay" "pointer up $ax $ay" 'wait 0.05'
  done
}

# Last boss 4: Pan jumps for the next stone when that stone will be over
# Pan's head as Pan rises through it, a quarter of a second after the tap:
# where it will be is judged from how it moved since the last look. On a
# stone Pan rides along (PlayerObj); on the floor Pan stands on its mat.
play_boss04() {
  local most=${1:-999} i cx cy level nx pred was="" floor_x
  local -a sx=() sy=()
  while still_playing; do
    score_now
    look StartObj Default NG PlayerObj ST01 ST02 ST03 ST04 ST05 ST06 Player
    local -A on=()
    sx=() sy=()
    cx="" level=""
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        ST0?) [ -n "${sx[${seen_name[i]#ST0}]:-}" ] || sx[${seen_name[i]#ST0}]=${seen_x[i]} sy[${seen_name[i]#ST0}]=${seen_y[i]} ;;
        PlayerObj) cx=${seen_x[i]} cy=${seen_y[i]} ;;
        Player) floor_x=${seen_x[i]} ;;
        *) on[${seen_name[i]}]=1 ;;
      esac
    done
    if [ -n "$cx" ]; then
      for i in 1 2 3 4 5; do ((sy[i] > cy)) && level=$i; done
    elif [ -n "${on[StartObj]:-}" ] && [ -n "${on[Default]:-}" ]; then
      cx=$floor_x level=0
    fi
    if [ -z "$level" ] || ((score >= most && level > 0)); then
      was="" && say 'wait 0.0333' && continue
    fi
    nx=${sx[level + 1]}
    # Two looks apart (2 frames): the next stone's speed, carried 16 frames on.
    pred=$nx
    [ -z "$was" ] || pred=$((nx + (nx - was) * 8))
    was=$nx
    if ((score >= most)) || (((pred - cx) * (pred - cx) < 100 * 100 && (nx - cx) * (nx - cx) < 150 * 150)); then
      say 'pointer down 540 1000' 'pointer up 540 1000'
      was=""
    fi
    say 'wait 0.0333'
  done
}

# Ramen 1: while the board is offered (the arrow over the bowl shows), the
# ladder is traced by eye for each red rung in turn, the other red rungs
# gone, and the rung whose walk ends on the fish is tapped.
play_ramen01() {
  local most=${1:-999} i r c bowl fish pick
  local -a rung=() red=() rx=() ry=() column_x=()
  while still_playing; do
    score_now
    look "infoPotision["{0..2}"]"
    if [ -z "${seen_name[0]:-}" ] || ((score >= most)); then
      say 'wait 0.1'
      continue
    fi
    look "goalsObj["{0..2}"]" Fish "gohan["{0..2}"]" \
      "left_lines["{0..4}"]" "right_lines["{0..4}"]"
    bowl="" fish=""
    rung=() red=()
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        Fish) fish=${seen_x[i]} ;;
        goalsObj*) column_x[${seen_name[i]//[!0-9]/}]=${seen_x[i]} ;;
        gohan*) bowl=${seen_x[i]} ;;
        *_lines*)
          r=${seen_name[i]//[!0-9]/}
          rung[r]=${seen_name[i]%%_*} rx[r]=${seen_x[i]} ry[r]=${seen_y[i]}
          ask "show ${seen_name[i]%%[0-9]*}[$r]"
          [[ $reply != *'"picture":"rung_red"'* ]] || red+=("$r")
          ;;
      esac
    done
    for c in 0 1 2; do ((column_x[c] == bowl)) && bowl=$c; ((column_x[c] == fish)) && fish=$c; done
    pick=""
    for i in "${red[@]}"; do
      c=$bowl
      for r in 0 1 2 3 4; do
        [[ " ${red[*]} " != *" $r "* || $r == "$i" ]] || continue
        case ${rung[r]}:$c in left:0 | left:1) c=$((1 - c)) ;; right:1 | right:2) c=$((3 - c)) ;; esac
      done
      ((c == fish)) && pick=$i
    done
    [ -n "$pick" ] || fail "no red rung leads the bowl to the fish"
    say "pointer down ${rx[pick]} ${ry[pick]}" "pointer up ${rx[pick]} ${ry[pick]}" 'wait 0.1'
  done
}

# Ramen 2: the lever pulled, the five pictures the reels carry read off a
# strip, the best one picked (kind1 is worth most, kind2 costs), and each
# reel stopped as that picture comes down to its aim: the aim keeps the
# last picture it met, so the stop may come as that one is passing.
play_ramen02() {
  local most=${1:-999} k pick best reel i frames hit
  local -a aim_x=() aim_y=() worth=(1 3 -3 0)
  look M01 M02 M03
  for i in 0 1 2; do aim_x[${seen_name[i]#M0} - 1]=${seen_x[i]} aim_y[${seen_name[i]#M0} - 1]=${seen_y[i]}; done
  while still_playing; do
    score_now
    if ((score >= most)); then say 'wait 0.5' && continue; fi
    look Lever
    [ -n "${seen_name[0]:-}" ] || continue
    say "pointer down ${seen_x[0]} ${seen_y[0]}" "pointer up ${seen_x[0]} ${seen_y[0]}" 'wait 0.3'
    still_playing || break
    pick=0 best=-9
    for k in 1 2 3 4 5; do
      ask "show Base0$k"
      [[ $reply =~ \"picture\":\"kind([0-9])\" ]] || continue
      ((worth[BASH_REMATCH[1]] > best)) && best=${worth[BASH_REMATCH[1]]} pick=$k
    done
    for reel in 0 1 2; do
      for ((frames = 0; frames < 120; frames++)); do
        look "Base0$pick" "Stop0$((reel + 1))"
        hit=""
        for ((i = 0; i < ${#seen_name[@]}; i++)); do
          [[ ${seen_name[i]} == Stop* ]] && hit=$i
        done
        [ -n "$hit" ] || break 2
        for ((i = 0; i < ${#seen_name[@]}; i++)); do
          # Just over the aim: met once the two frames of the press have passed.
          ((seen_x[i] == aim_x[reel] && seen_y[i] >= aim_y[reel] - 125 && seen_y[i] <= aim_y[reel] - 15)) || continue
          say "pointer down ${seen_x[hit]} ${seen_y[hit]}" "pointer up ${seen_x[hit]} ${seen_y[hit]}"
          continue 3
        done
        say 'wait 0.0167'
      done
    done
    say 'wait 0.1'
  done
}

# Ramen 3: a bowl still on its belt (not yet taken, so fully drawn) is
# carried to its own tray while that tray is at home: up off the belt, along
# above the trays, then down onto it, never over the other tray. Bombs are
# not touched.
play_ramen03() {
  local most=${1:-999} i tray_x ramen_x="" gohan_x="" x y home_r home_g tray_y path_y
  # The trays' homes, and the way over them: along the roller.
  look Ob_Ramen_Start Ob_Gohon_Start Roller
  for i in 0 1 2; do
    case ${seen_name[i]} in
      Ob_Ramen_Start) home_r=${seen_x[i]} tray_y=${seen_y[i]} ;;
      Ob_Gohon_Start) home_g=${seen_x[i]} ;;
      Roller) path_y=${seen_y[i]} ;;
    esac
  done
  while still_playing; do
    score_now
    ((score < most)) || { say 'wait 0.2'; continue; }
    look Ob_Ramen Ob_Gohon "target_obj0"{1,2,3}"["{0..3}"]"
    local -a names=("${seen_name[@]}") xs=("${seen_x[@]}") ys=("${seen_y[@]}")
    tray_x=""
    for ((i = 0; i < ${#names[@]}; i++)); do
      case ${names[i]} in
        Ob_Ramen) ((xs[i] == home_r)) && ramen_x=$home_r || ramen_x="" ;;
        Ob_Gohon) ((xs[i] == home_g)) && gohan_x=$home_g || gohan_x="" ;;
      esac
    done
    for ((i = 0; i < ${#names[@]}; i++)); do
      [[ ${names[i]} == target* ]] && ((xs[i] > 120 && xs[i] < 960)) || continue
      ask "show ${names[i]%[0-9]}[${names[i]: -1}]"
      [[ $reply == *'"color":[1,1,1,1]'* ]] || continue
      case $reply in
        *'"picture":"item_ramen"'*) tray_x=$ramen_x ;;
        *'"picture":"item_gohan"'*) tray_x=$gohan_x ;;
      esac
      x=${xs[i]} y=${ys[i]}
      [ -z "$tray_x" ] || break
    done
    if [ -z "$tray_x" ]; then say 'wait 0.1' && continue; fi
    say "pointer down $x $y" "pointer move $x $path_y" "pointer move $tray_x $path_y" \
      "pointer move $tray_x $tray_y" "pointer up $tray_x $tray_y"
  done
}
