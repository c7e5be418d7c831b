#!/usr/bin/env bash
# One game per data folder: two copies started together on an empty folder,
# many times over. The one that runs keeps every write it acknowledged, the
# other exits 2 naming the folder without touching it, and nothing is ever
# judged damaged. With --wait-for-folder the second waits its turn instead.
source "$(dirname "$0")/lib.bash"

# A copy that writes five keys, reading each back as its acknowledgement, and
# keeps its script open (so holds the folder) until the other copy has exited
# (none: no other), however slowly a loaded machine starts that one.
play() {
  local tag=$1 other=$2 folder=$3
  shift 3
  {
    for i in 1 2 3 4 5; do printf 'set %s_%s %s\nget %s_%s\n' "$tag" "$i" "$i" "$tag" "$i"; done
    [ "$other" = none ] || for _ in $(seq 1 2400); do [ -e "$dir/$other.rc" ] && break; sleep 0.05; done
  } | {
    "$game" --headless --script - --data-dir "$folder" "$@" >"$dir/$tag.out" 2>"$dir/$tag.err"
    echo $? >"$dir/$tag.rc"
  }
}

for round in $(seq 1 20); do
  folder="$dir/round$round"
  rm -f "$dir"/A.* "$dir"/B.*
  play A B "$folder" & play B A "$folder" & wait
  rcs="$(cat "$dir/A.rc") $(cat "$dir/B.rc")"
  case $rcs in
    "0 2") ran=A other=B ;;
    "2 0") ran=B other=A ;;
    *) fail "round $round: exit statuses $rcs, not one 0 and one 2: $(cat "$dir/A.err" "$dir/B.err")" ;;
  esac
  grep -q "^error: the data folder \"$folder\" is in use" "$dir/$other.err" ||
    fail "round $round: the copy turned away said: $(cat "$dir/$other.err")"
  [ ! -s "$dir/$other.out" ] || fail "round $round: the copy turned away ran its script"
  # Every acknowledged write is there once both are gone, and nothing was moved aside.
  want=$(cat "$dir/$ran.out")
  [ "$(grep -c . <<<"$want")" = 5 ] || fail "round $round: $ran acknowledged '$want'"
  got=$(sed -n 's/=.*//p' <<<"$want" | sed 's/^/get /' | "$game" --headless --script - --data-dir "$folder" 2>/dev/null)
  [ "$got" = "$want" ] || fail "round $round: acknowledged '$want' but the save holds '$got'"
  ! ls "$folder" | grep -q damaged || fail "round $round: something was moved aside: $(ls "$folder")"
  ! grep -q damaged "$dir/A.err" "$dir/B.err" || fail "round $round: a save was judged damaged"
done

# Waiting instead: the second starts once the first has gone, and both keep everything.
folder="$dir/waiting"
rm -f "$dir"/A.* "$dir"/B.*
play A B "$folder" &
for _ in $(seq 1 500); do [ -s "$dir/A.out" ] && break; sleep 0.02; done  # A holds the folder
# B waits for A, and A lets go only once B has started waiting (its log says so).
( for _ in $(seq 1 500); do grep -qs 'waiting for it' "$dir/B.err" && break; sleep 0.02; done
  touch "$dir/B.rc" ) &
play B none "$folder" --wait-for-folder &
wait
[ "$(cat "$dir/A.rc") $(cat "$dir/B.rc")" = "0 0" ] || fail "waiting: $(cat "$dir/A.err" "$dir/B.err")"
got=$(printf 'get A_5\nget B_5\n' | "$game" --headless --script - --data-dir "$folder" 2>/dev/null)
[ "$got" = $'A_5=5\nB_5=5' ] || fail "waiting: the save holds '$got'"
echo "one game per folder: ok"
