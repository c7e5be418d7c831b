# How a player plays each bread stage, from what is on the screen: each
# play_panNN looks with `where` and `show` and answers with the pointer
# until the stage hands over. Everything is in whole screen pixels (y down,
# 192 px a world unit); speeds are per frame of 1/60 s. Each takes MOST, the
# score at which the player stops trying, for the lower items.

# bacon_hits KICK FRAMES: whether the bacon, kicked now (1) or left to fall
# (0), meets trouble within FRAMES: a bomb or cod roe of $bad in its column
# (x 60 to 480) within 145 px of it, or an edge of the screen. A kick sets it
# rising at 12.8 px a frame; gravity takes 0.261 px a frame each frame.
bacon_hits() {
  local k y j x
  for ((k = 0; k <= $2; k += 3)); do
    if (($1)); then y=$((by - 128 * k / 10 + 261 * k * k / 2000)); else y=$((by + fall * k + 261 * k * k / 2000)); fi
    ((y > 1890 || y < 30)) && return 0
    for j in "${bad[@]}"; do
      x=$((seen_x[j] - 4 * k))
      ((x > 60 && x < 480 && y - seen_y[j] < 145 && seen_y[j] - y < 145)) && return 0
    done
  done
  return 1
}
# Bread stage 1: the bacon (x 271) is kept bobbing about the row of the next
# food coming (4 px a frame leftward) whose row holds no bomb or cod roe on
# its way: a kick each time it falls to 150 px under that row, unless the
# kick would carry it into trouble that falling avoids, and a kick out of
# trouble it would fall into. Past MOST it is let fall off the screen.
play_pan01() {
  local most=${1:-999} i x y by prev="" fall target=806 best row kick
  local -a bad=()
  local -A danger=()
  while :; do
    look player Float01 Float02 Float03 Float04 Float05 Float06 Float07 FloatTaraco
    [ "${seen_name[0]:-}" = player ] || break
    by=${seen_y[0]} fall=$(((by - ${prev:-$by}) / 2))
    prev=$by
    text_of ScoreText
    if ((text >= most)); then
      say 'wait 0.1'
      continue
    fi
    danger=() bad=()
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        Float07 | FloatTaraco) ((seen_x[i] > 60 && seen_x[i] < 700)) && danger[${seen_y[i]}]=1 bad+=("$i") ;;
      esac
    done
    best=99999
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      x=${seen_x[i]} y=${seen_y[i]}
      case ${seen_name[i]} in Float07 | FloatTaraco) continue ;; esac
      ((x > 100 && x < best)) && [ -z "${danger[$y]:-}" ] && best=$x target=$y
    done
    kick=0
    ((by + 2 * fall >= target + 150 && fall >= 0)) && kick=1
    if ((kick)); then
      bacon_hits 1 48 && ! bacon_hits 0 12 && kick=0
    else
      bacon_hits 0 12 && ! bacon_hits 1 48 && kick=1
    fi
    if ((kick)); then say 'tap UpButton'; else say 'wait 0.0333'; fi
  done
}

# Bread stage 2: the kernel nearest the spoon (at rest at 847, 1190) and not
# yet on it is dragged onto the spoon, five at a time, then the spoon
# lifted; hands off while the bread stirs or the spoon is up. A batch holds
# no more than MOST still needs.
play_pan02() {
  local most=${1:-999} i sx sy best bd d dx dy stir loaded=0
  local -a corns=()
  for i in $(seq 0 29); do corns+=("corns[$i]"); done
  while :; do
    look Spoon FrancePan "${corns[@]}"
    sx="" stir=""
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in Spoon) sx=${seen_x[i]} sy=${seen_y[i]} ;; FrancePan) stir=1 ;; esac
    done
    [ -n "$sx" ] || break
    if [ -n "$stir" ] || ((sy != 1190)); then
      say 'wait 0.1'
      continue
    fi
    text_of ScoreText
    best="" bd=999999
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      [[ ${seen_name[i]} == corns* ]] || continue
      dx=$((seen_x[i] - sx)) dy=$((seen_y[i] - sy)) d=$((dx * dx + dy * dy))
      ((d > 120 * 120 && d < bd)) && best=$i bd=$d
    done
    if ((loaded < 5 && text + loaded < most)) && [ -n "$best" ]; then
      say "drag corns[${seen_name[best]#corns}] $((sx - seen_x[best])) $((sy - seen_y[best])) 0.1"
      loaded=$((loaded + 1))
    elif ((loaded > 0)); then
      say 'tap ScoopButton' 'wait 0.1'
      loaded=0
    else
      # Past MOST the rest of the minute is only watched.
      if ((text < most)); then say 'wait 0.25'; else say 'wait 1'; fi
    fi
  done
}

# Bread stage 3: the bread (9.6 px a frame) goes to where the next egg will
# come up to it, judged from its last two sightings (throws may curve), and
# from there holds Catch until it is caught; from an apple's way, or an
# egg's past MOST, it steps a lane (170 px) toward the middle. Within 200 px
# of the bread it stays put: Catch must be down as the egg arrives.
play_pan03() {
  local most=${1:-999} i px py ix iy kind tx d held="" go frames=0 last_x="" last_y=""
  while :; do
    look player Egg Apple
    [ "${seen_name[0]:-}" = player ] || break
    px=${seen_x[0]} py=${seen_y[0]} kind=""
    # The throw still to come up to the bread.
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      ((seen_y[i] > py - 60)) && kind=${seen_name[i]} ix=${seen_x[i]} iy=${seen_y[i]}
    done
    text_of ScoreText
    [ "$kind" != Egg ] || ((text < most)) || kind=Apple
    tx=$px
    if [ -n "$kind" ]; then
      # Where it meets the bread's underside (about 100 px below its middle).
      if [ -n "$last_y" ] && ((last_y > iy && frames > 0)); then
        tx=$((ix + (ix - last_x) * (iy - py - 100) / (last_y - iy)))
      else
        tx=$ix
      fi
      last_x=$ix last_y=$iy
      if [ "$kind" = Apple ] && ((px - tx < 170 && tx - px < 170)); then
        ((tx < 540)) && tx=$((tx + 170)) || tx=$((tx - 170))
      elif [ "$kind" = Apple ]; then
        tx=$px
      fi
    else
      last_y=""
    fi
    d=$((tx - px))
    if { [ -z "$kind" ] || ((iy - py > 200)); } && ((d > 10 || d < -10)); then
      # A move button needs the finger off Catch.
      [ -z "$held" ] || { say release; held=""; }
      go=$(((d < 0 ? -d : d) * 10 / 96))
      ((go > 0)) || go=1
      ((go < 6)) || go=6
      frames_s "$go"
      if ((d > 0)); then say 'press RightButton'; else say 'press LeftButton'; fi
      say "wait $secs" release
      frames=$((go + 2))
      continue
    fi
    if [ "$kind" = Egg ]; then
      [ -n "$held" ] || { say 'press CatchButton'; held=1; }
    elif [ -n "$held" ]; then
      say release
      held=""
    fi
    say 'wait 0.1'
    frames=6
  done
  [ -z "$held" ] || say release
}

# Bread stage 4: four looks a second (the toast and the milk move on once a
# second); the toaster is tapped when its toast shows the third browning,
# the glass when the milk stands at the marked line. The line's five
# heights, lowest first, are the glass's levels 1 to 5.
play_pan04() {
  local most=${1:-999} i l level mark toaster milk
  local -a line_y=(1588 1507 1418 1327 1253)
  while :; do
    look Toaster Milk Milk_Sen
    ((${#seen_name[@]} > 0)) || break
    toaster="" milk="" mark=0
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in
        Toaster) toaster=1 ;;
        Milk) milk=1 ;;
        Milk_Sen)
          for l in 0 1 2 3 4; do
            ((seen_y[i] - line_y[l] < 20 && line_y[l] - seen_y[i] < 20)) && mark=$((l + 1))
          done
          ;;
      esac
    done
    text_of ScoreText
    if ((text < most)); then
      if [ -n "$toaster" ]; then
        picture_of Toaster
        [ "$picture" != Toaster_03 ] || say 'tap Toaster'
      fi
      if [ -n "$milk" ]; then
        picture_of Milk
        level=${picture#Milk_0}
        [[ $level =~ ^[1-6]$ ]] && ((level - 1 == mark)) && say 'tap Milk'
      fi
    fi
    say 'wait 0.25'
  done
}

# Bread stage 5: every card face up is remembered by its picture (a card
# keeps its name wherever it drifts or is shuffled to). A pair seen is
# turned; else a card not seen yet, and then its twin if it has been seen.
# A turn is judged a second after its tap, with the cards still face up; two
# that differ take 0.6 s to turn back, a burnt one shuffles the table for
# 2 s. A found pair face down again is the deck come back.
play_pan05() {
  local most=${1:-999} i j pick
  local -a cards=() ids=() open=()
  local -A face=() done=()
  for i in $(seq 0 19); do cards+=("cards[$i]"); done
  while :; do
    look TableEdge "${cards[@]}"
    ids=()
    for i in "${seen_name[@]}"; do [[ $i != cards* ]] || ids+=("${i#cards}"); done
    ((${#ids[@]} < ${#seen_name[@]})) || break
    # Past MOST the rest of the minute is only watched.
    text_of ScoreText
    ((text < most)) || { say 'wait 1'; continue; }
    open=() pick=""
    for i in "${ids[@]}"; do
      picture_of "cards[$i]"
      if [ "$picture" = card_ura ]; then
        unset "done[$i]"
      else
        face[$i]=$picture
        [ -n "${done[$i]:-}" ] || open+=("$i")
      fi
    done
    if ((${#open[@]} == 2)) && [ "${face[${open[0]}]}" = "${face[${open[1]}]}" ]; then
      done[${open[0]}]=1 done[${open[1]}]=1 open=()
    fi
    ((${#open[@]} < 2)) || { say 'wait 0.6'; continue; }
    [ "${face[${open[0]:-x}]:-}" != card_hazure ] || { say 'wait 2'; continue; }
    if ((${#open[@]} == 1)); then
      for j in "${ids[@]}"; do
        ((j != open[0])) && [ -z "${done[$j]:-}" ] && [ "${face[$j]:-}" = "${face[${open[0]}]}" ] && pick=$j
      done
    else
      for i in "${ids[@]}"; do
        [ -z "$pick" ] && [ -z "${done[$i]:-}" ] && [ -n "${face[$i]:-}" ] && [ "${face[$i]}" != card_hazure ] || continue
        for j in "${ids[@]}"; do
          ((j != i)) && [ -z "${done[$j]:-}" ] && [ "${face[$j]:-}" = "${face[$i]}" ] && pick=$i
        done
      done
    fi
    if [ -z "$pick" ]; then
      for i in "${ids[@]}"; do
        [ -n "${face[$i]:-}" ] || { pick=$i; break; }
      done
    fi
    [ -n "$pick" ] || { say 'wait 0.25'; continue; }
    say "tap cards[$pick]" 'wait 1.05'
  done
}
