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
# seen_index NAME: the first copy of NAME in the last look, in $at.
seen_index() {
  for ((at = 0; at < ${#seen_name[@]}; at++)); do [ "${seen_name[at]}" != "$1" ] || return 0; done
  return 1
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
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      ((seen_y[i] < py + 140)) || continue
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
  local -a lane_x=(240 540 840)
  look AttackButton
  ax=${seen_x[0]} ay=${seen_y[0]}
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
  local most=${1:-999} i cx cy level nx pred was=""
  local -a sx=() sy=()
  while still_playing; do
    score_now
    look StartObj Default NG PlayerObj ST01 ST02 ST03 ST04 ST05 ST06
    local -A on=()
    sx=() sy=()
    cx="" level=""
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        ST0?) [ -n "${sx[${seen_name[i]#ST0}]:-}" ] || sx[${seen_name[i]#ST0}]=${seen_x[i]} sy[${seen_name[i]#ST0}]=${seen_y[i]} ;;
        PlayerObj) cx=${seen_x[i]} cy=${seen_y[i]} ;;
        *) on[${seen_name[i]}]=1 ;;
      esac
    done
    if [ -n "$cx" ]; then
      for i in 1 2 3 4 5; do ((sy[i] > cy)) && level=$i; done
    elif [ -n "${on[StartObj]:-}" ] && [ -n "${on[Default]:-}" ]; then
      cx=540 level=0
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
