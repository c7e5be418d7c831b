#!/usr/bin/env bash
# The rice side's story played through from an empty save in one run, as a
# new player plays it: the splash, the opening story tapped through, the
# title, all five rice stages cleared by their own input, each result,
# stages played again for the items a full gauge needs, the battle won with
# those items dragged onto the character, the ending, and the title with
# challenge and noodle mode open. Nothing is set or called behind the
# screen; the save is only read, to check what the screens promised.
# STORY_SHOTS=DIR keeps a screenshot of each screen on the way.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_players.bash"

shot() { [ -z "${STORY_SHOTS:-}" ] || say "screenshot $STORY_SHOTS/$1.png"; }
open=[1,1,1,1]
dimmed=[0.392157,0.392157,0.392157,1]
# A tap that must lead to SCENE.
tap_to() {
  say "tap $1" 'wait 0.1'
  in_scene "$2" || fail "$1 led to '$reply', not $2"
}

open_game 5

# First launch: the splash, then the opening story, one tap a page.
say 'wait 0.6'
in_scene OpeningScene || fail "the first launch went to '$reply'"
shot opening
for page in 1 2 3 4 5 6; do say 'wait 1.05' 'tap TapScreen' 'wait 1.0'; done
say 'wait 0.1'
in_scene TitleScene || fail "the opening story ended in '$reply'"

# The title: the welcome pop-up closed, challenge and noodle still locked.
say 'wait 1.1'
shot title_first
say 'tap ClosePopButton'
for button in After_OmakeButton After_MenButton; do
  color_of $button
  [ "$color" = "$dimmed" ] || fail "$button is open before any win: $color"
done
tap_to After_ModeGohanButton SelectStageScene

# Score bands of the rice stages: the lowest score of items 1 to 4 (item 1's
# is the clear), and the weight each item brings to the battle's gauge.
lows=("" "5 10 16 20" "10 20 25 30" "5 10 13 15" "30 50 80 120" "5 8 12 15")
weights=(0 5 8 12 15)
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
  color_of "gohan_stageButtons[$((s - 1))]"
  [ "$color" = "$open" ] || fail "stage $s is not open: $color"
  tap_to "gohan_stageButtons[$((s - 1))]" "GohanStage0$s"
  say 'wait 0.1' 'tap CanvasRule' 'wait 3.05'
  "play_gohan0$s" "${@:2}"
  say 'wait 0.1'
  in_scene ResultScene || fail "stage $s ended in '$reply'"
  shot "result_$s"
  text_of ScoreText
  local score=$text
  [[ $score =~ ^[0-9]+$ ]] || fail "stage $s shows no score: '$score'"
  band_of "$s" "$score"
  ((item > 0)) || fail "stage $s not cleared: $score"
  expect "get G0${s}_Item_$item" "G0${s}_Item_$item=1"
  text_of ItemText
  [ -n "$text" ] || fail "stage $s's clear names no item"
  local name=$text
  if [ -z "${owned[$s$item]:-}" ]; then
    owned[$s$item]=1
    gauge=$((gauge + weights[item]))
  fi
  echo "rice stage $s: $score, item $item ($name), gauge $gauge" >&2
  say 'tap BackButton' 'wait 0.1'
  # The interstitial back may bring is closed as a player closes it.
  ask ads
  [[ $reply != *showing:interstitial* ]] || say 'ads finish early' 'wait 0.1'
  in_scene SelectStageScene || fail "back from stage $s's result went to '$reply'"
}

# Each stage opens the next; the battle opens after the fifth.
for s in 1 2 3 4 5; do
  if ((s < 5)); then
    color_of "gohan_stageButtons[$s]"
    [ "$color" = "$dimmed" ] || fail "stage $((s + 1)) open before stage $s: $color"
  fi
  color_of BossImage_Pan
  [ "$color" = "$dimmed" ] || fail "the battle open before stage $s: $color"
  play $s
done
expect 'get CLEAR_G' 'CLEAR_G=5'
shot select_cleared

# One item a stage does not fill the gauge: the slingshot and the stacking
# played again for items still missing, each stopped at its band's score.
for again in "5 12" "5 8" "5 5" "3 10" "3 5"; do
  ((gauge < 100)) || break
  set -- $again
  band_of "$1" "$2"
  [ -n "${owned[$1$item]:-}" ] || play "$1" "$2"
done
((gauge >= 100)) || fail "the items won fill only $gauge of the gauge"

# The battle: every item won dragged from its frame onto the character,
# spread around it, then OK; the look it keeps is the rice side's first.
color_of BossImage_Pan
[ "$color" = "$open" ] || fail "the battle is not open after five clears: $color"
tap_to BossImage_Pan TransformScene
shot battle_rule
say 'tap StartButton' 'wait 0.1'
# The five frames in a row, the first item's on the left; where each sits.
frames=(ItemAFrame ItemBFrame ItemCFrame ItemDFrame ItemEFrame)
look "${frames[@]}"
((${#seen_name[@]} == 5)) || fail "the battle shows ${#seen_name[@]} frames"
frame_x=("${seen_x[@]}") frame_y=("${seen_y[@]}")
spots_x=(370 540 710 340 740 370 540 710 450 630)
spots_y=(750 720 750 920 920 1090 1120 1090 920 920)
page=0 placed=0
for id in $(seq 0 19); do
  [ -n "${owned[$((id / 4 + 1))$((id % 4 + 1))]:-}" ] || continue
  while ((id > page + 4)); do say 'tap RightButton'; page=$((page + 1)); done
  f=$((id - page))
  say "drag ${frames[f]} $((spots_x[placed] - frame_x[f])) $((spots_y[placed] - frame_y[f])) 0.3"
  placed=$((placed + 1))
done
shot battle_dressed
color_of OKButton
[ "$color" = "$open" ] || fail "OK is not open with $placed items: $color"
say 'tap OKButton' 'wait 0.2'
expect 'get WIN_G' 'WIN_G=1'
expect 'get CUSTOM_G' 'CUSTOM_G=1'
[ -s "$dir/save/customize_g_1.png" ] || fail "the battle kept no look"

# The ending: each page tapped on as it comes (a tap while a page changes
# is not taken), then the next view's button once it is up.
in_scene EndingScene || fail "the won battle went to '$reply', not the ending"
ask sounds
for ((i = 0; i < 80; i++)); do
  in_scene EndingScene || break
  look NextBtn01
  if [ -n "${seen_name[0]:-}" ]; then
    shot ending_next
    say 'tap NextBtn01' 'wait 0.5'
  else
    say 'tap TapScreen' 'wait 0.5'
  fi
done
in_scene TitleScene || fail "the ending led to '$reply', not the title"
ask sounds
pages=$(tr ',' '\n' <<<"${reply#sounds=}" | grep -E '^se:(3[7-9]|4[01])$' | tr '\n' ' ')
[ "$pages" = "se:37 se:38 se:39 se:40 se:41 " ] || fail "the ending's pages played $pages"
expect 'get FIRST_WIN_GOHAN' 'FIRST_WIN_GOHAN=1'

# Back on the title, the first win has opened challenge and noodle mode.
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
close_game
echo "rice story: ok"
