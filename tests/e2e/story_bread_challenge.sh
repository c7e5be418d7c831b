#!/usr/bin/env bash
# The bread side's challenge played through in one run, as a player plays
# it after the bread side's first win: the title, the challenge side
# select, the five harder bread stages cleared by their own input (half the
# bacon's items bombs or cod roe, more corn and the bread stirring more
# often, curved and zigzag throws, the fast toaster and glass from the
# start with three lives, twenty cards), each result and its one item, the
# battle won with all five, the ending and the title it leads back to.
# Nothing is set or called behind the screen once play starts; the save is
# only read, to check what the screens promised.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_bread_players.bash"
source "$(dirname "$0")/story_steps.bash"

# The save the bread story leaves: its stages cleared for the items it won,
# the battle won with them and its first look kept, the first win seen.
open_game 5 LaunchApp=1 FIRST_POP=1 CLEAR_P=5 P01_Item_1=1 P02_Item_2=1 P02_Item_3=1 \
  P02_Item_4=1 P03_Item_3=1 P04_Item_2=1 P04_Item_3=1 P05_Item_2=1 P05_Item_3=1 P05_Item_4=1 \
  WIN_P=1 CUSTOM_P=1 FIRST_WIN_PAN=1

# One item a stage, each a fifth of the gauge; the clears as on the bread side.
side_button=pan_stageButtons side_scene=PanStage0 side_player=play_pan0
side_result=ResultScene side_select=SelectStageScene side_key=OK_P0 side_items=1
lows=("" "100" "20" "3" "5" "1")
weights=(0 20)
challenge_story PanButton GohanButton BossImage_Pan_Omake P 2 FIRST_WIN_PENNE
close_game
echo "bread challenge story: ok"
