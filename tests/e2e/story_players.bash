# How a player plays each rice stage, from what is on the screen: each
# play_gohanNN looks with `where` and answers with the pointer until the
# stage hands over. Everything is in whole screen pixels (y down, 192 px a
# world unit); speeds are per frame of 1/60 s.

# Rice stage 1: the bowl (at y 499, 9.6 px a frame) goes to the next cup of
# tea it can reach and keeps clear of the side dishes (4 px a frame upward).
# It looks every quarter of a second and holds a button for just the frames
# the way takes, so it stops on its mark between two looks.
play_gohan01() {
  local held="" want by bx i x y d lo hi tx best frames go
  while :; do
    look player Ocha Okazu01 Okazu02 Okazu03 Okazu04 Okazu05 Okazu06 Okazu07
    [ "${seen_name[0]:-}" = player ] || break
    bx=${seen_x[0]} by=${seen_y[0]}
    # The nearest tea not yet past the bowl that it can reach in time.
    tx=540 best=99999
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      [ "${seen_name[i]}" = Ocha ] || continue
      y=$((seen_y[i] - by)) x=${seen_x[i]}
      ((y > -60 && y < best)) || continue
      d=$((x > bx ? x - bx : bx - x))
      ((d - 120 <= (y + 60) * 576 / 240)) || continue
      best=$y tx=$x
    done
    # A dish level with the bowl fences it in; a dish about to arrive keeps
    # it out of its lane.
    lo=140 hi=940
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      [ "${seen_name[i]}" = Ocha ] && continue
      y=$((seen_y[i] - by)) x=${seen_x[i]}
      ((y > -200 && y < 200)) || continue
      if ((bx < x)); then
        ((x - 200 < hi)) && hi=$((x - 200))
      else
        ((x + 200 > lo)) && lo=$((x + 200))
      fi
    done
    ((tx < lo)) && tx=$lo
    ((tx > hi)) && tx=$hi
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      [ "${seen_name[i]}" = Ocha ] && continue
      y=$((seen_y[i] - by)) x=${seen_x[i]}
      ((y >= 200 && y < 480 && tx > x - 200 && tx < x + 200)) || continue
      if ((tx < x && x - 200 >= lo)) || ((x + 200 > hi)); then tx=$((x - 200)); else tx=$((x + 200)); fi
    done
    d=$((tx - bx)) want="" frames=15
    ((d > 20)) && want=RightButton
    ((d < -20)) && want=LeftButton
    d=$((d < 0 ? -d : d))
    if [ "$want" != "$held" ]; then
      [ -n "$held" ] && say release && frames=$((frames - 1))
      [ -n "$want" ] && say "press $want" && frames=$((frames - 1))
      held=$want
    fi
    go=$((d * 10 / 96))
    if [ -n "$held" ] && ((go < frames)); then
      frames_s "$go"
      say "wait $secs" release
      frames=$((frames - go - 1)) held=""
    fi
    frames_s "$frames"
    say "wait $secs"
  done
  [ -z "$held" ] || say release
}

# Rice stage 2: a tap (a punch) whenever seaweed or rice is within the
# punch's reach (y 1051 to 1406) and no bomb could fall into it before the
# punch is over; taps a third of a second apart, so never a double punch.
play_gohan02() {
  local i y food bomb
  while :; do
    # The puncher stands there until the stage hands over.
    look baseObj Nori Come Bomb
    [ "${seen_name[0]:-}" = baseObj ] || break
    food=0 bomb=0
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      y=${seen_y[i]}
      case ${seen_name[i]} in
        Bomb) ((y > 800 && y < 1460)) && bomb=1 ;;
        *) ((y > 1065 && y < 1395)) && food=1 ;;
      esac
    done
    if ((food && !bomb)); then
      say 'pointer down 540 1300' 'pointer up 540 1300' 'wait 0.3333'
    else
      say 'wait 0.2'
    fi
  done
}

# Rice stage 3: each new piece is let go just above the lower of two towers,
# one each side of the tub (x 396 and 684), so neither grows tall and
# narrow. Half heights of the pieces as they hang, and of the tub.
declare -A half_h=([Tamagoyaki]=48 [Tofu]=67 [Salmon]=40 [Umeboshi]=58 [Onigiri]=81 [baseObj]=86)
# play_gohan03 [MOST]: at most MOST pieces, then the rest of the time left alone.
play_gohan03() {
  local most=${1:-999} dropped=0 i n top_l top_r x top
  while :; do
    look baseObj Tamagoyaki Tofu Salmon Umeboshi Onigiri
    [ "${seen_name[0]:-}" = baseObj ] || break
    # A new piece hangs: the newest, last on the list.
    n=$((${#seen_name[@]} - 1))
    if ((n <= dropped || dropped >= most)); then
      say 'wait 0.25'
      continue
    fi
    top_l=$((seen_y[0] - half_h[baseObj])) top_r=$top_l
    for ((i = 1; i < n; i++)); do
      x=${seen_x[i]} top=$((seen_y[i] - half_h[${seen_name[i]}]))
      if ((x < 540)); then
        ((top < top_l)) && top_l=$top
      else
        ((top < top_r)) && top_r=$top
      fi
    done
    if ((top_l >= top_r)); then x=396 top=$top_l; else x=684 top=$top_r; fi
    top=$((top - half_h[${seen_name[n]}] - 8))
    say "pointer down ${seen_x[n]} ${seen_y[n]}" "pointer move $x $top" "pointer up $x $top" 'wait 0.25'
    dropped=$((dropped + 1))
  done
}

# Rice stage 4: one full jump (held to the ceiling, then let go) per piece,
# started when the piece (3.2 px a frame) is the right distance from the
# roe: over an obstacle while it passes underneath, onto a bowl's rice on
# the way down, through an egg floating high. An egg at running height is
# met on the ground.
play_gohan04() {
  local i d jump rx best bd
  while :; do
    look player B01 B02 B03 B04 G01 G02 G03
    [ "${seen_name[0]:-}" = player ] || break
    rx=${seen_x[0]} best="" bd=0
    for ((i = 1; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]}:${seen_y[i]} in
        B0[234]:*) jump=198 ;;
        G0?:*) jump=288 ;;
        B01:1248) jump=361 ;;
        B01:1056) jump=323 ;;
        *) continue ;;
      esac
      d=$((seen_x[i] - rx - jump))
      ((d >= 0)) || continue
      if [ -z "$best" ] || ((d < bd)); then best=$jump bd=$d; fi
    done
    # Due before the next look: wait for the moment to the frame.
    if [ -n "$best" ] && ((bd < 48)); then
      frames_s $((bd * 10 / 32))
      say "wait $secs" 'pointer down 540 900' 'wait 0.8' 'pointer up 540 900'
    else
      say 'wait 0.25'
    fi
  done
}

# Rice stage 5: each vegetable pulled 250 px straight back from the bed, so
# it flies at it. It is ready for the next pull when it waits in the
# slingshot (540, 1440), the bed is up and the last mark has gone.
# play_gohan05 [MOST]: at most MOST hits, then pulls too short to fly end it.
play_gohan05() {
  local most=${1:-999} dx dy i ball bed mark
  while :; do
    look ball obj01 Hantei
    ball="" bed="" mark=""
    for ((i = 0; i < ${#seen_name[@]}; i++)); do
      case ${seen_name[i]} in ball) ball=$i ;; obj01) bed=$i ;; Hantei) mark=$i ;; esac
    done
    [ -n "$ball" ] || break
    if [ -z "$bed" ] || [ -n "$mark" ] || ((seen_x[ball] != 540 || seen_y[ball] != 1440)); then
      say 'wait 0.1'
      continue
    fi
    text_of ScoreText
    if ((${text:-0} >= most)); then
      # Under 20 px a pull stops at once and is judged a miss.
      say 'drag ball 0 15 0.1' 'wait 1.2'
      continue
    fi
    dx=$((seen_x[bed] - 540)) dy=$((seen_y[bed] - 1440))
    isqrt $((dx * dx + dy * dy))
    say "drag ball $((-250 * dx / root)) $((-250 * dy / root)) 0.1" 'wait 1.25'
  done
}
# isqrt N: the whole square root of N (N > 0) in $root.
isqrt() {
  root=$1
  local next=$(((root + 1) / 2))
  while ((next < root)); do root=$next next=$(((root + $1 / root) / 2)); done
}
