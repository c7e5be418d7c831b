#!/usr/bin/env bash
# Resident memory over many scene loads: the peak of a process that loads a
# stage and the title screen in turn, a frame after each, 1,000 and 10,000
# times. The difference over the extra loads is what one load leaves behind
# (median of 3). The script reads the sound journal as it goes, as every
# console script does; a game in a window keeps none.
source "$(dirname "$0")/process_lib.bash"

peak_kb() {
  local n=$1 runs=()
  for i in $(seq 1 "$n"); do printf 'load GohanStage01\nwait 0.0167\nload TitleScene\nwait 0.0167\nsounds\n'; done >"$dir/script"
  for _ in 1 2 3; do
    rm -rf "$dir/data"
    /usr/bin/time -o "$dir/peak" -f '%M' "$game" --headless --script "$dir/script" \
      --data-dir "$dir/data" >/dev/null 2>&1
    runs+=("$(cat "$dir/peak")")
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p
}

few=$(peak_kb 500)
many=$(peak_kb 5000)
echo "scene loads: ${few} KB after 1000, ${many} KB after 10000, $(((many - few) * 1024 / 9000)) bytes a load, median of 3"
