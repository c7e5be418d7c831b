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

first_launch
tap_to After_ModeGohanButton SelectStageScene

# The rice side: its stages, result, stage select, score bands and weights.
side_button=gohan_stageButtons side_scene=GohanStage0 side_player=play_gohan0
side_result=ResultScene side_select=SelectStageScene side_key=G0
lows=("" "5 10 16 20" "10 20 25 30" "5 10 13 15" "30 50 80 120" "5 8 12 15")
weights=(0 5 8 12 15)

# Each stage opens the next; the battle opens after the fifth.
clear_stages 5 BossImage_Pan CLEAR_G

# The slingshot and the stacking played again for the items the gauge lacks.
play_again 100 5 "5 12" "5 8" "5 5" "3 10" "3 5"

# The battle: every item won dragged from its frame onto the character,
# spread around it, then OK; the look it keeps is the rice side's first.
color_of BossImage_Pan
[ "$color" = "$open" ] || fail "the battle is not open after five clears: $color"
win_battle BossImage_Pan TransformScene 20
expect 'get WIN_G' 'WIN_G=1'
expect 'get CUSTOM_G' 'CUSTOM_G=1'
[ -s "$dir/save/customize_g_1.png" ] || fail "the battle kept no look"

# The ending, pages and the next view, and the title after it.
play_ending TitleScene
expect 'get FIRST_WIN_GOHAN' 'FIRST_WIN_GOHAN=1'

title_after_win
close_game
echo "rice story: ok"
