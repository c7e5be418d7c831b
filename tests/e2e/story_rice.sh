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
source "$(dirname "$0")/story_steps.bash"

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

# The rice side: its stages, result, stage select, score bands and weights.
side_button=gohan_stageButtons side_scene=GohanStage0 side_player=play_gohan0
side_result=ResultScene side_select=SelectStageScene side_key=G0
lows=("" "5 10 16 20" "10 20 25 30" "5 10 13 15" "30 50 80 120" "5 8 12 15")
weights=(0 5 8 12 15)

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

# The slingshot and the stacking played again for the items the gauge lacks.
play_again "5 12" "5 8" "5 5" "3 10" "3 5"

# The battle: every item won dragged from its frame onto the character,
# spread around it, then OK; the look it keeps is the rice side's first.
color_of BossImage_Pan
[ "$color" = "$open" ] || fail "the battle is not open after five clears: $color"
tap_to BossImage_Pan TransformScene
shot battle_rule
say 'tap StartButton' 'wait 0.1'
dress_battle 20
shot battle_dressed
color_of OKButton
[ "$color" = "$open" ] || fail "OK is not open with $placed items: $color"
say 'tap OKButton' 'wait 0.2'
expect 'get WIN_G' 'WIN_G=1'
expect 'get CUSTOM_G' 'CUSTOM_G=1'
[ -s "$dir/save/customize_g_1.png" ] || fail "the battle kept no look"

# The ending, pages and the next view, and the title after it.
play_ending
in_scene TitleScene || fail "the ending led to '$reply', not the title"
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
