#!/usr/bin/env bash
# The rice side's challenge played through in one run, as a player plays it
# after the rice side's first win: the title, the challenge side select, the
# five harder rice stages cleared by their own input (one life where there
# were three, tea twice as often, a bomb every five seconds, any piece to
# stack, extra eggs, a bed that jumps), each result and its one item, the
# battle won with all five, the ending and the title it leads back to.
# Nothing is set or called behind the screen once play starts; the save is
# only read, to check what the screens promised.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_players.bash"
source "$(dirname "$0")/story_steps.bash"

# The save the rice story leaves: its stages cleared for the items it won,
# the battle won with them and its first look kept, the first win seen.
open_game 5 LaunchApp=1 FIRST_POP=1 CLEAR_G=5 G01_Item_4=1 G02_Item_4=1 G03_Item_2=1 \
  G03_Item_4=1 G04_Item_3=1 G05_Item_1=1 G05_Item_2=1 G05_Item_3=1 G05_Item_4=1 \
  WIN_G=1 CUSTOM_G=1 FIRST_WIN_GOHAN=1

# One item a stage, each a fifth of the gauge; the clears as on the rice side.
side_button=gohan_stageButtons side_scene=GohanStage0 side_player=play_gohan0
side_result=ResultScene side_select=SelectStageScene side_key=OK_G0 side_items=1
lows=("" "5" "10" "5" "30" "5")
weights=(0 20)
challenge_story GohanButton PanButton BossImage_Gohan_Omake G 2 FIRST_WIN_HIYASHI
close_game
echo "rice challenge story: ok"
