#!/usr/bin/env bash
# The last boss's side played through in one run, as a player plays it once
# the boss has been released: the title, the noodle side select, the boss's
# stage select, its four stages cleared by their own input, each result,
# stages played again for the items a winning gauge needs, the battle won
# with those items, the ending, and the stage select it leads back to with
# the beaten boss on show. Nothing is set or called behind the screen once
# play starts; the save is only read, to check what the screens promised.
source "$(dirname "$0")/story_driver.bash"
source "$(dirname "$0")/story_noodle_players.bash"
source "$(dirname "$0")/story_steps.bash"

# The save of a player who has just released the boss: both breakfast sides
# won (which opened noodle mode), then all three ramen and all three pasta
# rivals beaten, the third of them releasing the boss. Nothing of the boss's
# own side is in it yet.
open_game 5 LaunchApp=1 FIRST_POP=1 CLEAR_G=5 CLEAR_P=5 WIN_G=1 WIN_P=1 FIRST_WIN_GOHAN=1 \
  FIRST_WIN_PAN=1 EX_CLEAR_G=3 EX_CLEAR_P=3 WIN_EX_G01=1 WIN_EX_G02=1 WIN_EX_G03=1 WIN_EX_P01=1 \
  WIN_EX_P02=1 WIN_EX_P03=1 FIRST_WIN_GOHAN_EX01=1 FIRST_WIN_GOHAN_EX02=1 FIRST_WIN_PAN_EX01=1 \
  FIRST_WIN_PAN_EX02=1 LASTBOSS_RELEASE=1
to_noodle_sides RamenBtn PastaBtn BossBtn
tap_to BossBtn SelectStageScene_Ex
shot select_boss

side_button=StageBtnObjs_Boss side_scene=BossExStage0 side_player=play_boss0
side_result=ResultScene_Ex side_select=SelectStageScene_Ex side_key=EX_LB0
lows=("" "10 20 30 40" "5 10 15 20" "10 25 35 45" "3 6 9 12")
weights=(0 5 8 12 15)

# The boss waits at rank 1 and will not fight before its four stages are
# cleared; each stage opens the next.
ask 'show LasBossObj'
[[ $reply == *'"picture":"boss_last_1"'* ]] || fail "the boss before its stages: $reply"
clear_stages 4 LasBossObj EX_CLEAR_LB

# At best one item a stage fills 60 of the gauge: the stages played again
# for lower bands.
play_again 100 5 "1 30" "2 15" "3 35" "4 9" "1 20" "2 10" "3 25" "4 6"

# The battle: every weapon won put on the pair, then OK; the look it keeps
# joins both sides' albums.
win_battle LasBossObj TransformScene_Ex 16
expect 'get WIN_EX_LB' 'WIN_EX_LB=1'
expect 'get CUSTOM_G' 'CUSTOM_G=1'
expect 'get CUSTOM_P' 'CUSTOM_P=1'
[ -s "$dir/save/customize_g_1.png" ] && [ -s "$dir/save/customize_p_1.png" ] ||
  fail "the battle kept no look in both albums: $(ls "$dir/save")"

# The ending, its two pictures of the boss's fall, and back to the stage
# select, where the boss now shows beaten.
play_ending SelectStageScene_Ex
expect 'get LASTBOSS_WIN' 'LASTBOSS_WIN=1'
say 'wait 0.5'
shot select_after
ask 'show LasBossObj'
[[ $reply == *'"picture":"boss_last_2"'* ]] || fail "the boss after its fall: $reply"
close_game
echo "last boss story: ok"
