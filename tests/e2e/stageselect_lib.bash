# Shared by the stage-select scripts: a fresh save per run, and the `show`
# lines cut down to what a player sees of a button.
source "$(dirname "$0")/lib.bash"
# run SAVE_NAME LANG: the console on that save, the script from standard input.
run() { "$game" --headless --script - --data-dir "$dir/$1" --lang "$2" 2>"$dir/err"; }
# "NAME shown|hidden PICTURE open|dimmed" for each show line; other lines as they are.
brief() {
  sed -e 's/"color":null/"color":[none]/' \
      -e 's/^{"name":"\([^"]*\)","active":\([a-z]*\),"text":[^,]*,"picture":"\{0,1\}\([^",]*\)"\{0,1\},"color":\[\([^]]*\)\].*/\1 \2 \3 \4/' \
      -e 's/ true / shown /; s/ false / hidden /' \
      -e 's/ 1,1,1,1$/ open/; s/ 0\.392157,0\.392157,0\.392157,1$/ dimmed/; s/ none$//'
}
