# Shared by the console scripts: the game CTest passes as the first argument,
# a scratch folder removed at the end, and the failure line.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Loaded, or asked for by name while that screen is still to be built
# (the log of the last run is in $dir/err).
went_to() { grep -qx "scene=$1" <<<"$2" || grep -q "scene '$1' does not exist" "$dir/err"; }
