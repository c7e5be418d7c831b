#!/usr/bin/env bash
# The bread side's story played through from an empty save in one run, as a
# new player plays it: the splash, the opening story, the title, all five
# bread stages cleared by their own input, each result, stages played again
# for the items a full gauge needs, the battle won with those items dragged
# onto the bread, the ending, and the title with challenge and noodle mode
# open. Nothing is set or called behind the screen; the save is only read,
# to check what the screens promised.
# STORY_SHOTS=DIR keeps a screenshot of each screen on the way.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_bread_players.bash"
source "$(dirname "$0")/story_steps.bash"

open_game 5
first_launch
tap_to After_ModePanButton SelectStageScene

# The bread side: its stages, result, stage select, score bands and weights.
side_button=pan_stageButtons side_scene=PanStage0 side_player=play_pan0
side_result=ResultScene side_select=SelectStageScene side_key=P0
lows=("" "100 250 350 450" "20 30 40 50" "3 5 7 10" "5 10 15 20" "1 3 6 8")
weights=(0 5 8 12 15)

# Each stage opens the next; the battle opens after the fifth.
clear_stages 5 BossImage_Gohan CLEAR_P

# The corn, the cards and the toast played again for the items the gauge lacks.
play_again 100 5 "2 40" "5 6" "4 15" "2 30" "5 3" "4 10" "2 20"

# The battle: the look it keeps is the bread side's first.
color_of BossImage_Gohan
[ "$color" = "$open" ] || fail "the battle is not open after five clears: $color"
win_battle BossImage_Gohan TransformScene 20
expect 'get WIN_P' 'WIN_P=1'
expect 'get CUSTOM_P' 'CUSTOM_P=1'
[ -s "$dir/save/customize_p_1.png" ] || fail "the battle kept no look"

# The ending, pages and the next view, and the title after it.
play_ending TitleScene
expect 'get FIRST_WIN_PAN' 'FIRST_WIN_PAN=1'
title_after_win
close_game
echo "bread story: ok"
