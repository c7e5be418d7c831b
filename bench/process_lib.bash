# Shared by the whole-process benchmarks: the game of the build folder given
# as the first argument, a scratch folder removed at the end, and the timer.
set -euo pipefail
build="${1:-build/release}"
game="$build/app/gohanpan"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# Median wall time in ms of running script $2 on standard input $1 times
# (an odd number), each from a fresh data folder.
median_ms() {
  local runs=$1 times=()
  for _ in $(seq 1 "$runs"); do
    rm -rf "$dir/data"
    local t0 t1
    t0=$(date +%s%N)
    printf '%b' "$2" | "$game" --headless --script - --data-dir "$dir/data" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}
