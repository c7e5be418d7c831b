# Shared by the battle scripts: a save of its own per run, and the moves of
# a player who pages to an item and drags it from its frame onto the character.
source "$(dirname "$0")/lib.bash"
# run SAVE_NAME [LANG]: the console on that save, the script from standard input.
run() { "$game" --headless --script - --data-dir "$dir/$1" --lang "${2:-22}" 2>"$dir/err"; }
# own KEY...: each item owned.
own() { for key in "$@"; do echo "set $key 1"; done; }
# battle SIDE CHALLENGE: the battle opened on that side and started.
battle() {
  printf '%s\n' "field ismodegohan $1" "field isomakemode $2" 'load TransformScene' 'wait 0.1' \
    'tap StartButton' 'wait 0.1'
}
# battle_ex KIND RANK: the noodle battle of ramen, pasta or boss opened
# against that rival and started.
battle_ex() {
  printf '%s\n' "field isramen $([ "$1" = ramen ] && echo true || echo false)" \
    "field ispasta $([ "$1" = pasta ] && echo true || echo false)" \
    "field isboss $([ "$1" = boss ] && echo true || echo false)" "field selectStage $2" \
    'load TransformScene_Ex' 'wait 0.1' 'tap StartButton' 'wait 0.1'
}
# put ID...: each item paged to and dropped on the character, spread over it
# (frame A's centre is 312 pixels left of the stage's and 430 under it, the
# frames 156 apart). LAST is the battle's last page (15 in main mode).
put() {
  local frames=(A B C D E) last=${LAST:-15}
  for id in "$@"; do
    local page=$((id > last ? last : id))
    for _ in $(seq $((last + 1))); do echo 'call SelectLeft'; done
    for _ in $(seq "$page"); do echo 'call SelectRight'; done
    local f=$((id - page))
    echo "drag Item${frames[f]} $((312 - 156 * f + (id % 5 - 2) * 90)) $((-430 + (id % 3 - 1) * 140)) 0.3"
  done
}
# put_challenge ID...: the challenge page never moves.
put_challenge() {
  local frames=(A B C D E)
  for id in "$@"; do echo "drag Item${frames[id]} $((312 - 156 * id + (id - 2) * 60)) -430 0.3"; done
}
# "NAME shown|hidden open|dimmed|grey" for a show line.
brief() {
  sed -e 's/^{"name":"\([^"]*\)","active":\([a-z]*\),.*"color":\[\([^]]*\)\].*/\1 \2 \3/' \
      -e 's/ true / shown /; s/ false / hidden /' \
      -e 's/ 1,1,1,1$/ open/; s/ 1,1,1,0\.392157$/ dimmed/; s/ 0\.235294,0\.235294,0\.235294,1$/ grey/'
}
