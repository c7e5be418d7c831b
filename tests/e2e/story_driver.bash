# The game under the console as a player's hands and eyes: one process for
# the whole run, fed a line at a time, each query answered by one line. The
# players (story_players.bash) look at the screen with `where` and `show`
# and answer with the pointer, nothing else.
source "$(dirname "$0")/lib.bash"
# A write to a game that has stopped must fail the script, not kill it quietly.
trap '' PIPE

# open_game SEED [KEY=N...]: the game in Japanese, on a fresh save or on the
# save a player has at that point of the story: the keys are written in the
# first frame, before the splash reads the save.
open_game() {
  coproc GAME { exec "$game" --headless --script - --data-dir "$dir/save" --lang 22 --seed "$1" 2>"$dir/err"; }
  # Copies of the two ends, which stay open when the game stops early, so a
  # talk to a stopped game fails loudly instead of on an unset name.
  game_pid=$GAME_PID
  exec {to_game}>&"${GAME[1]}" {from_game}<&"${GAME[0]}"
  eval "exec ${GAME[0]}<&- ${GAME[1]}>&-"
  local key
  for key in "${@:2}"; do say "set ${key%%=*} ${key#*=}"; done
}
# close_game: the end of the script; the game must stop by itself, cleanly.
close_game() {
  exec {to_game}>&-
  wait "$game_pid" || fail "the game ended with status $?: $(tail -n 3 "$dir/err")"
}
# say LINE...: commands without a reply.
say() { printf '%s\n' "$@" >&"$to_game" || fail "the game stopped: $(tail -n 3 "$dir/err")"; }
# ask QUERY: its reply in $reply.
ask() {
  say "$1"
  IFS= read -r reply <&"$from_game" || fail "no reply to '$1': $(tail -n 3 "$dir/err")"
}
# expect QUERY WANT: the reply must be WANT.
expect() {
  ask "$1"
  [ "$reply" = "$2" ] || fail "$1: '$reply', not '$2'"
}
in_scene() { ask scene && [ "$reply" = "scene=$1" ]; }

# look NAME...: every live copy of the names on the screen, oldest first, in
# the arrays seen_name, seen_x and seen_y (whole pixels, y down; an array
# element's name loses its brackets: gohan[1] is seen as gohan1).
look() {
  ask "where $*"
  local flat=${reply//[\[\]\"]/} IFS=,
  local -a f=($flat)
  seen_name=() seen_x=() seen_y=()
  local k
  for ((k = 0; k + 2 < ${#f[@]}; k += 3)); do
    seen_name+=("${f[k]}") seen_x+=("${f[k + 1]}") seen_y+=("${f[k + 2]}")
  done
}
# seen_index NAME: the first copy of NAME in the last look, in $at.
seen_index() {
  for ((at = 0; at < ${#seen_name[@]}; at++)); do [ "${seen_name[at]}" != "$1" ] || return 0; done
  return 1
}
# text_of NAME: the label's text in $text.
text_of() {
  ask "show $1"
  [[ $reply =~ \"text\":\"([^\"]*)\" ]] || fail "$1 shows no text: $reply"
  text=${BASH_REMATCH[1]}
}
# color_of NAME: its colour in $color.
color_of() {
  ask "show $1"
  [[ $reply =~ \"color\":(\[[^]]*\]) ]] || fail "$1 has no colour: $reply"
  color=${BASH_REMATCH[1]}
}
# picture_of NAME: the name of the picture it shows in $picture, without
# its folder (empty when it shows none).
picture_of() {
  ask "show $1"
  picture=""
  [[ $reply =~ \"picture\":\"([^\"]*)\" ]] && picture=${BASH_REMATCH[1]##*/}
  return 0
}
# frames_s N: N frames as seconds for `wait`, in $secs.
frames_s() { printf -v secs '%d.%04d' $(($1 / 60)) $(($1 % 60 * 10000 / 60)); }
