# Shared by the console scripts: the game CTest passes as the first argument,
# a scratch folder removed at the end, and the failure line.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Fields of a `show` line.
picture() { sed -n 's/.*"picture":"\([^"]*\)".*/\1/p' <<<"$1"; }
text() { sed -n 's/.*"text":"\([^"]*\)".*/\1/p' <<<"$1"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }
# Loaded, or asked for by name while that screen is still to be built
# (the log of the last run is in $dir/err).
went_to() { grep -qx "scene=$1" <<<"$2" || grep -q "scene '$1' does not exist" "$dir/err"; }

# A stage watched frame by frame until it hands over to the result screen:
# the scene, the score on show, the result and the sounds after each of N
# frames. Of such a watch: the frames seen on the stage, the score it showed
# last, and the result the result screen was given.
watch_frames() {
  for _ in $(seq 1 "$1"); do printf '%s\n' 'wait 0.0167' 'scene' 'show ScoreText' 'field resultScore' 'sounds'; done
}
frames_on_stage() { awk '/^scene=ResultScene/ { exit } /^scene=/ { n++ } END { print n + 0 }' <<<"$1"; }
last_score() {
  awk '/^scene=ResultScene/ { exit } /"name":"ScoreText"/ { s = $0 } END { print s }' <<<"$1" |
    sed -n 's/.*"text":"\([^"]*\)".*/\1/p'
}
handed_over_result() {
  awk '/^scene=ResultScene/ { on = 1 } on && /^resultScore=/ { print; exit }' <<<"$1" | cut -d= -f2
}

# The rule card and the start banner of SCENE in each of the five languages:
# the stage's name (NAME_J in Japanese, NAME in the others), its rules RULES
# and the banner shown by the object BANNER, plus any OBJECT=PICTURE pairs;
# outside Japanese every picture but the name carries the language's prefix.
check_languages() {
  local scene=$1 banner=$2 name_j=$3 name=$4 rules=$5
  shift 5
  local code prefix want got script pair
  for code in 22 10 23 40 41; do
    case $code in 22) prefix="" ;; 10) prefix=e_ ;; 23) prefix=k_ ;; 40) prefix=s_ ;; 41) prefix=t_ ;; esac
    want="$([ -z "$prefix" ] && echo "$name_j" || echo "$name") $prefix$rules ${prefix}start_banner"
    script=$(printf '%s\n' "load $scene" 'wait 0.1' 'show Rule_StageName' 'show Rule_Text' \
      'tap CanvasRule' 'wait 1.1' "show $banner")
    for pair in "$@"; do
      want="$want $prefix${pair#*=}"
      script="$script"$'\n'"show ${pair%%=*}"
    done
    got=$("$game" --headless --script - --data-dir "$dir/lang-$code" --lang "$code" <<<"$script" \
      2>"$dir/err" | sed -n 's/.*"picture":"\([^"]*\)".*/\1/p' | tr '\n' ' ')
    [ "$got" = "$want " ] || fail "$scene in language $code shows '$got', not '$want'"
  done
}
