# The steps every side's story takes, on top of story_driver.bash: the way
# to the noodle sides, a stage played from its button to the result screen's
# back button, the items it earned counted for the battle, stages played
# again for more, the battle won with them, and the ending tapped through.
# A story script names its side first:
#   side_button  the stage buttons' field (button N is element N - 1)
#   side_scene   the stage scenes' name before the stage number
#   side_player  the players' name before the stage number (story_*players)
#   side_result, side_select  the result screen and the stage select
#   side_key     the item keys' start, before "N_Item_K" (or "N_Item")
#   side_items   items a stage has (4; challenge mode 1, keyed "N_Item")
#   lows         per stage, the lowest score of items 1 to 4 (1's is the clear)
#   weights      what items 1 to 4 (or the one) weigh in the battle's gauge
# STORY_SHOTS=DIR keeps a screenshot of each screen on the way.

shot() { [ -z "${STORY_SHOTS:-}" ] || say "screenshot $STORY_SHOTS/$1.png"; }
open=[1,1,1,1]
dimmed=[0.392157,0.392157,0.392157,1]
# A tap that must lead to SCENE.
tap_to() {
  say "tap $1" 'wait 0.1'
  in_scene "$2" || fail "$1 led to '$reply', not $2"
}

# item_key STAGE ITEM: the save key that records the item, in $key.
item_key() {
  key=$side_key${1}_Item
  ((${side_items:-4} == 1)) || key+=_$2
}

# band_of STAGE SCORE: the item that score earns in $item (0: no clear).
band_of() {
  local -a low=(${lows[$1]})
  local k
  item=0
  for k in "${!low[@]}"; do ((${2} >= low[k])) && item=$((k + 1)); done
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
  item_key "$s" "$item"
  expect "get $key" "$key=1"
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
  local page=0 id f per=${side_items:-4}
  placed=0
  for ((id = 0; id < $1; id++)); do
    [ -n "${owned[$((id / per + 1))$((id % per + 1))]:-}" ] || continue
    while ((id > page + 4)); do say 'tap RightButton'; page=$((page + 1)); done
    f=$((id - page))
    say "drag ${frames[f]} $((spots_x[placed] - frame_x[f])) $((spots_y[placed] - frame_y[f])) 0.3"
    placed=$((placed + 1))
  done
}

# play_ending SCENE: each page tapped on as it comes (a tap while a page
# changes is not taken), with the sound of each of its five pages, then the
# next view's buttons as they come up, until the ending hands over to SCENE.
play_ending() {
  local i pages
  in_scene EndingScene || fail "the battle went to '$reply', not the ending"
  ask sounds
  for ((i = 0; i < 80; i++)); do
    in_scene EndingScene || break
    look NextBtn01 NextBtn02
    if [ -n "${seen_name[0]:-}" ]; then
      # NextBtn01 leads on wherever it shows.
      seen_index NextBtn01 || at=0
      shot "ending_next_$i"
      say "tap ${seen_name[at]}" 'wait 0.5'
    else
      say 'tap TapScreen' 'wait 0.5'
    fi
  done
  ask sounds
  pages=$(tr ',' '\n' <<<"${reply#sounds=}" | grep -E '^se:(3[7-9]|4[01])$' | tr '\n' ' ')
  in_scene "$1" || fail "the ending led to '$reply', not $1"
  [ "$pages" = "se:37 se:38 se:39 se:40 se:41 " ] || fail "the ending's pages played $pages"
}

# play_again GAUGE ITEMS "STAGE SCORE"...: one item a stage does not win the
# battle, so stages are played again for items still missing, each stopped
# at its band's score, until the gauge reaches GAUGE with ITEMS items or more.
play_again() {
  local again need=$1 count=$2
  shift 2
  for again in "$@"; do
    ((gauge < need || ${#owned[@]} < count)) || break
    set -- $again
    band_of "$1" "$2"
    [ -n "${owned[$1$item]:-}" ] || play "$1" "$2"
  done
  ((gauge >= need && ${#owned[@]} >= count)) || fail "${#owned[@]} items won fill only $gauge of the gauge"
}

# clear_stages N OPPONENT CLEAR_KEY: a side's N stages cleared in
# order; each opens the next, and the rival (OPPONENT) will not fight before
# the last one is cleared.
clear_stages() {
  local s
  for ((s = 1; s <= $1; s++)); do
    if ((s < $1)); then
      color_of "$side_button[$s]"
      [ "$color" = "$dimmed" ] || fail "stage $((s + 1)) open before stage $s: $color"
    fi
    tap_to "$2" "$side_select"
    play $s
    expect "get $3" "$3=$s"
  done
  shot select_cleared
}

# win_battle OPPONENT SCENE ITEMS: the battle from the rival's picture, every
# item won put on the character (ITEMS items in the battle), then OK.
win_battle() {
  tap_to "$1" "$2"
  shot battle_rule
  say 'tap StartButton' 'wait 0.1'
  dress_battle "$3"
  shot battle_dressed
  color_of OKButton
  [ "$color" = "$open" ] || fail "OK is not open with $placed items: $color"
  say 'tap OKButton' 'wait 0.2'
}

# to_noodle_sides BUTTON...: from the launch on a save past the opening story,
# the title's noodle button to the noodle side select, which must offer
# the sides of these buttons and no other.
to_noodle_sides() {
  say 'wait 0.6'
  in_scene TitleScene || fail "the launch went to '$reply'"
  say 'wait 1.1'
  tap_to After_MenButton ModeSelectScene_Ex
  shot sides
  look RamenBtn PastaBtn BossBtn
  [ "${seen_name[*]}" = "$*" ] || fail "the noodle side select offers '${seen_name[*]}', not '$*'"
}

# first_launch: a new player's first minute: the splash, the opening story
# tapped through a page at a time, and the title with its welcome pop-up
# closed and challenge and noodle mode still locked.
first_launch() {
  local page button
  say 'wait 0.6'
  in_scene OpeningScene || fail "the first launch went to '$reply'"
  shot opening
  for page in 1 2 3 4 5 6; do say 'wait 1.05' 'tap TapScreen' 'wait 1.0'; done
  say 'wait 0.1'
  in_scene TitleScene || fail "the opening story ended in '$reply'"
  say 'wait 1.1'
  shot title_first
  say 'tap ClosePopButton'
  for button in After_OmakeButton After_MenButton; do
    color_of $button
    [ "$color" = "$dimmed" ] || fail "$button is open before any win: $color"
  done
}

# title_after_win: back on the title, a side's first win has opened
# challenge and noodle mode, and both buttons lead there.
title_after_win() {
  local button
  say 'wait 0.5'
  shot title_after
  for button in After_OmakeButton After_MenButton; do
    color_of $button
    [ "$color" = "$open" ] || fail "$button is still locked after the win: $color"
  done
  tap_to After_OmakeButton ModeSelectScene
  tap_to BackButton TitleScene
  say 'tap After_MenButton' 'wait 0.1'
  ask scene
  went_to ModeSelectScene_Ex "$reply" || fail "the noodle button led to '$reply'"
}

# challenge_story SIDE OTHER OPPONENT LETTER LOOK FIRST_WIN: a returning
# player's launch to the title, on the save of a player whose only first
# win is SIDE's; the challenge side select with OTHER's side still locked,
# SIDE's five harder stages cleared (each clear counted by "OK_CLEAR_"
# LETTER, the main counter "CLEAR_" LETTER left as it was), the battle won
# with their five items, which keeps the side's look number LOOK, and the
# ending back to the title, the challenge's first win kept in FIRST_WIN and
# the side's special breakfast ("SPECIAL_" LETTER) opened.
challenge_story() {
  say 'wait 0.6'
  in_scene TitleScene || fail "the launch went to '$reply'"
  say 'wait 1.1'
  tap_to After_OmakeButton ModeSelectScene
  shot sides
  color_of "$2"
  [ "$color" != "$open" ] || fail "$2 is open without that side's win"
  tap_to "$1" SelectStageScene
  shot select_challenge
  clear_stages 5 "$3" "OK_CLEAR_$4"
  expect "get CLEAR_$4" "CLEAR_$4=5"
  ((gauge == 100)) || fail "the five challenge items fill $gauge of the gauge"
  color_of "$3"
  [ "$color" = "$open" ] || fail "the battle is not open after five clears: $color"
  win_battle "$3" TransformScene 5
  expect "get CUSTOM_$4" "CUSTOM_$4=$5"
  local letter=${4,,}
  [ -s "$dir/save/customize_${letter}_$5.png" ] || fail "the battle kept no look"
  play_ending TitleScene
  expect "get $6" "$6=1"
  expect "get SPECIAL_$4" "SPECIAL_$4=1"
}
