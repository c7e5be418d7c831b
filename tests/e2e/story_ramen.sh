#!/usr/bin/env bash
# The ramen side played through in one run, as a player plays it once the
# rice side's first win has opened noodle mode: the title, the noodle side
# select, the ramen stage select, its three stages cleared by their own
# input, each result, stages played again for the five items the battle
# takes, the battle against the first rival won, the ending with its
# announcement, and the stage select it leads back to with the next rival.
# Nothing is set or called behind the screen once play starts; the save is
# only read, to check what the screens promised.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_noodle_players.bash"
source "$(dirname "$0")/story_steps.bash"

# The save the rice story ends with: its stages cleared and its battle won,
# the first win that opened noodle mode. Nothing of noodle mode in it yet.
open_game 5 LaunchApp=1 FIRST_POP=1 CLEAR_G=5 WIN_G=1 FIRST_WIN_GOHAN=1
to_noodle_sides RamenBtn
tap_to RamenBtn SelectStageScene_Ex
shot select_ramen

side_button=StageBtnObjs_Ramen side_scene=GohanExStage0 side_player=play_ramen0
side_result=ResultScene_Ex side_select=SelectStageScene_Ex side_key=EX_G0
lows=("" "10 20 35 50" "2 4 6 8" "50 100 150 200")
weights=(0 5 10 15 20)

# The first rival waits and will not fight before the three stages are
# cleared; each stage opens the next.
ask 'show RamenObj'
[[ $reply =~ \"picture\":\"([a-z_]+)_1\" ]] || fail "the rival before the stages: $reply"
rival=${BASH_REMATCH[1]}
clear_stages 3 RamenObj EX_CLEAR_G

# The battle takes five items at least: stages played again for lower bands.
play_again 30 5 "1 10" "2 2" "3 50" "1 20" "3 100"

# The battle against the first rival, every tool won put on the bowl.
win_battle RamenObj TransformScene_Ex 12
expect 'get WIN_EX_G01' 'WIN_EX_G01=1'
expect 'get CUSTOM_G' 'CUSTOM_G=1'
[ -s "$dir/save/customize_g_1.png" ] || fail "the battle kept no look: $(ls "$dir/save")"

# The ending and its announcement of the next rival, then back on the ramen
# stage select with that rival waiting.
play_ending SelectStageScene_Ex
expect 'get FIRST_WIN_GOHAN_EX01' 'FIRST_WIN_GOHAN_EX01=1'
say 'wait 0.5'
shot select_after
ask 'show RamenObj'
[[ $reply == *"\"picture\":\"${rival}_2\""* ]] || fail "the rival after the first win: $reply"
close_game
echo "ramen story: ok"
