# The steps every side's story takes, on top of story_driver.bash: a stage
# played from its button to the result screen's back button, the items it
# earned counted for the battle, the battle dressed with them, and the
# ending tapped through. A story script names its side first:
#   side_button  the stage buttons' field (button N is element N - 1)
#   side_scene   the stage scenes' name before the stage number
#   side_player  the players' name before the stage number (story_*players)
#   side_result, side_select  the result screen and the stage select
#   side_key     the item keys' start, before "N_Item_K"
#   lows         per stage, the lowest score of items 1 to 4 (1's is the clear)
#   weights      what items 1 to 4 weigh in the battle's gauge
# STORY_SHOTS=DIR keeps a screenshot of each screen on the way.

shot() { [ -z "${STORY_SHOTS:-}" ] || say "screenshot $STORY_SHOTS/$1.png"; }
open=[1,1,1,1]
dimmed=[0.392157,0.392157,0.392157,1]
# A tap that must lead to SCENE.
tap_to() {
  say "tap $1" 'wait 0.1'
  in_scene "$2" || fail "$1 led to '$reply', not $2"
}

# band_of STAGE SCORE: the item that score earns in $item (0: no clear).
band_of() {
  local -a low=(${lows[$1]})
  local k
  item=0
  for k in 0 1 2 3; do ((${2} >= low[k])) && item=$((k + 1)); done
  return 0
}
declare -A owned=()
gauge=0
# play STAGE [MOST]: the stage from its button on the stage select to the
# result screen's back button; the item its score earns is noted.
play() {
  local s=$1
  color_of "$side_button[$((s - 1))]"
  [ "$color" = "$open" ] || fail "stage $s is not open: $color"
  tap_to "$side_button[$((s - 1))]" "$side_scene$s"
  # The rule card takes the first tap anywhere; the banner, then the minute.
  say 'wait 0.1' 'pointer down 540 960' 'pointer up 540 960' 'wait 3.05'
  "$side_player$s" "${@:2}"
  say 'wait 0.1'
  in_scene "$side_result" || fail "stage $s ended in '$reply'"
  shot "result_$s"
  text_of ScoreText
  local score=$text
  [[ $score =~ ^[0-9]+$ ]] || fail "stage $s shows no score: '$score'"
  band_of "$s" "$((10#$score))"
  ((item > 0)) || fail "stage $s not cleared: $score"
  expect "get $side_key${s}_Item_$item" "$side_key${s}_Item_$item=1"
  text_of ItemText
  [ -n "$text" ] || fail "stage $s's clear names no item"
  local name=$text
  if [ -z "${owned[$s$item]:-}" ]; then
    owned[$s$item]=1
    gauge=$((gauge + weights[item]))
  fi
  echo "stage $s: $score, item $item ($name), gauge $gauge" >&2
  say 'tap BackButton' 'wait 0.1'
  # The interstitial back may bring is closed as a player closes it.
  ask ads
  [[ $reply != *showing:interstitial* ]] || say 'ads finish early' 'wait 0.1'
  in_scene "$side_select" || fail "back from stage $s's result went to '$reply'"
}

# dress_battle ITEMS: every item won dragged from its frame onto the
# character, spread around it, paging on while the item's frame is not yet
# in the row of five (ITEMS items in all); the count put on in $placed.
dress_battle() {
  local frames=(ItemAFrame ItemBFrame ItemCFrame ItemDFrame ItemEFrame)
  look "${frames[@]}"
  ((${#seen_name[@]} == 5)) || fail "the battle shows ${#seen_name[@]} frames"
  local -a frame_x=("${seen_x[@]}") frame_y=("${seen_y[@]}")
  local spots_x=(370 540 710 340 740 370 540 710 450 630)
  local spots_y=(750 720 750 920 920 1090 1120 1090 920 920)
  local page=0 id f
  placed=0
  for ((id = 0; id < $1; id++)); do
    [ -n "${owned[$((id / 4 + 1))$((id % 4 + 1))]:-}" ] || continue
    while ((id > page + 4)); do say 'tap RightButton'; page=$((page + 1)); done
    f=$((id - page))
    say "drag ${frames[f]} $((spots_x[placed] - frame_x[f])) $((spots_y[placed] - frame_y[f])) 0.3"
    placed=$((placed + 1))
  done
}

# play_ending: each page tapped on as it comes (a tap while a page changes
# is not taken), then the next view's buttons as they come up, until the
# ending hands over; the pages' sound effects heard in $pages.
play_ending() {
  local i
  in_scene EndingScene || fail "the battle went to '$reply', not the ending"
  ask sounds
  for ((i = 0; i < 80; i++)); do
    in_scene EndingScene || break
    look NextBtn01 NextBtn02
    if [ -n "${seen_name[0]:-}" ]; then
      shot "ending_next_$i"
      say "tap ${seen_name[0]}" 'wait 0.5'
    else
      say 'tap TapScreen' 'wait 0.5'
    fi
  done
  ask sounds
  pages=$(tr ',' '\n' <<<"${reply#sounds=}" | grep -E '^se:(3[7-9]|4[01])$' | tr '\n' ' ')
}

# play_again "STAGE SCORE"...: one item a stage does not fill the gauge, so
# stages are played again for items still missing, each stopped at its
# band's score, until the gauge is full.
play_again() {
  local again
  for again in "$@"; do
    ((gauge < 100)) || break
    set -- $again
    band_of "$1" "$2"
    [ -n "${owned[$1$item]:-}" ] || play "$1" "$2"
  done
  ((gauge >= 100)) || fail "the items won fill only $gauge of the gauge"
}
