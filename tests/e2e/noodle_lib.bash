# The checks every noodle-mode stage shares, on top of lib.bash: the rule
# card and its music, the banner at the tap, the clock, the countdown, the end
# with the score on show, a continue, the back button at every moment, and
# the card and banner in five languages. A stage script sources this file and
# calls noodle_frame_checks SCENE (or the single checks), then its own.
source "$(dirname "${BASH_SOURCE[0]}")/lib.bash"

# One run of the console on standard input, on a Japanese device unless a
# later --lang says otherwise (the machine's own locale may be any); the log
# goes to $dir/err.
nrun() { "$game" --headless --script - --data-dir "$dir/noodle" --lang 22 "$@" 2>"$dir/err"; }
# A field of a `show` line: nfield NAME <<<"$line".
nfield() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p" | tr -d '"'; }
# The Nth `show` line of object NAME in OUT.
nshown() { grep "\"name\":\"$1\"" <<<"$2" | sed -n "${3:-1}p"; }
# A score as the label shows it ("007", "-010") as a number.
as_number() { sed -E 's/^(-?)0*([0-9])/\1\2/' <<<"$1"; }
# How often sound effect N is heard in all `sounds` lines of OUT.
heard() { grep '^sounds=' <<<"$2" | tr ',=' '\n\n' | grep -cx "se:$1" || true; }

# The card with its music and "000", the banner in the frame of the tap with
# effects 1 and 2, the clock at 60 from 2 s after the tap and 59 a second
# later, the countdown once, and with nobody playing the end of the stage
# in "ResultScene_Ex" with the score shown last as the result, no later than
# the minute's end. SCENE, then any extra console lines run before the load.
# A stage that a player must play to see the minute through (one with lives)
# sets NOODLE_PLAY to console lines run from 3.5 s after the tap.
noodle_minute() {
  local scene=$1 out end_frame shown result
  shift
  local pre=("$@" 'field resultScore -999999' "load $scene" 'wait 0.1')
  out=$( (printf '%s\n' "${pre[@]}" 'sounds' 'show Rule' 'show RuleImg' 'show score_txt' \
    'tap Rule' 'show StartAnime' 'show Rule' 'sounds' 'wait 2.5' 'show TimerText' 'wait 1' \
    'show TimerText'
    [ -z "${NOODLE_PLAY:-}" ] || printf '%s\n' "$NOODLE_PLAY"
    for _ in $(seq 1 3540); do printf '%s\n' 'wait 0.0167' 'field resultScore'; done
    printf '%s\n' 'sounds') | nrun --seed 1)
  [ "$(grep -m1 '^sounds=' <<<"$out")" = "sounds=bgm:2" ] || fail "$scene: no stage music: $out"
  [ "$(nshown Rule "$out" | nfield active)" = true ] || fail "$scene: no rule card"
  [ "$(nshown RuleImg "$out" | nfield picture)" = rule ] || fail "$scene: no rules picture"
  [ "$(nshown score_txt "$out" | nfield text)" = 000 ] || fail "$scene: the card's score"
  [ "$(nshown StartAnime "$out" | nfield active)" = true ] || fail "$scene: no banner at the tap"
  [ "$(nshown Rule "$out" 2 | nfield active)" = false ] || fail "$scene: the card stayed"
  [ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=stop,se:1,se:2" ] ||
    fail "$scene: the tap's sounds: $(grep '^sounds=' <<<"$out" | sed -n 2p)"
  [ "$(nshown TimerText "$out" 1 | nfield text)" = 60 ] || fail "$scene: the clock at 2.5 s"
  [ "$(nshown TimerText "$out" 2 | nfield text)" = 59 ] || fail "$scene: the clock at 3.5 s"
  [ "$(heard 3 "$out")" = 1 ] || fail "$scene: the countdown played $(heard 3 "$out") times"
  end_frame=$(grep '^resultScore=' <<<"$out" | grep -vnx 'resultScore=-999999' | head -n 1 | cut -d: -f1)
  [ -n "$end_frame" ] || fail "$scene: never ended"
  went_to ResultScene_Ex "$(nrun --seed 1 <<<"$(printf '%s\n' "${pre[@]}" 'tap Rule' 'wait 63' 'scene')")" ||
    fail "$scene: did not go to the result screen: $(cat "$dir/err")"
  # The same run again up to the frame before the end: the score on show then.
  shown=$( (printf '%s\n' "${pre[@]}" 'tap Rule' 'wait 3.5'
    [ -z "${NOODLE_PLAY:-}" ] || printf '%s\n' "$NOODLE_PLAY"
    [ "$end_frame" -gt 1 ] && for _ in $(seq 2 "$end_frame"); do echo 'wait 0.0167'; done
    printf '%s\n' 'show score_txt') | nrun --seed 1 | nfield text)
  result=$(grep '^resultScore=' <<<"$out" | sed -n "${end_frame}p" | cut -d= -f2)
  [ "$(as_number "$shown")" = "$result" ] || fail "$scene: shown $shown, result $result"
}

# A continue from 7: "007", no card, no music, the banner with effect 1.
noodle_continue() {
  local scene=$1 out
  out=$(printf '%s\n' 'field isContinue true' 'field resultScore 7' "load $scene" 'wait 0.1' \
    'show score_txt' 'show Rule' 'show StartAnime' 'sounds' 'field isContinue' 'wait 2.5' \
    'show TimerText' 'show score_txt' | nrun)
  [ "$(nshown score_txt "$out" | nfield text)" = 007 ] || fail "$scene: the continue's score: $out"
  [ "$(nshown Rule "$out" | nfield active)" = false ] || fail "$scene: the card on a continue"
  [ "$(nshown StartAnime "$out" | nfield active)" = true ] || fail "$scene: no banner on a continue"
  grep -q '^sounds=.*se:1' <<<"$out" || fail "$scene: no effect 1 on a continue: $out"
  ! grep -q '^sounds=.*bgm:' <<<"$out" || fail "$scene: music on a continue: $out"
  grep -qx 'isContinue=false' <<<"$out" || fail "$scene: the continue flag stayed set"
  [ "$(nshown TimerText "$out" | nfield text)" = 60 ] || fail "$scene: the continue's clock"
  [ "$(nshown score_txt "$out" 2 | nfield text)" = 007 ] || fail "$scene: the score after the banner"
}

# Back on the card, during the banner and in play: silently to the noodle
# stage select, and nothing of the stage heard or handed over afterwards.
noodle_back() {
  local scene=$1 moment out
  for moment in 'wait 0' 'tap Rule' "$(printf '%s\n' 'tap Rule' 'wait 5')"; do
    out=$(printf '%s\n' "load $scene" 'wait 0.1' "$moment" 'sounds' 'tap BackButton' 'sounds' \
      'wait 0.1' 'scene' 'wait 70' 'sounds' | nrun --seed 2)
    went_to SelectStageScene_Ex "$out" || fail "$scene: back ($moment) stayed: $out"
    [ "$(grep '^sounds=' <<<"$out" | sed -n 2p)" = "sounds=" ] || fail "$scene: back made a sound"
    ! grep -q "ResultScene_Ex" "$dir/err" || fail "$scene: the stage ended after back ($moment)"
    ! grep '^sounds=' <<<"$out" | tail -n 1 | grep -q 'se:\|bgm:2' ||
      fail "$scene: the stage still sounds after back ($moment): $(tail -n 1 <<<"$out")"
  done
}

# The rules picture and the banner in the five languages, plus any
# OBJECT=PICTURE pairs shown on the card or in the banner's frame.
noodle_languages() {
  local scene=$1 code prefix want got script pair
  shift
  for code in 22 10 23 40 41; do
    case $code in 22) prefix="" ;; 10) prefix=e_ ;; 23) prefix=k_ ;; 40) prefix=s_ ;; 41) prefix=t_ ;; esac
    want="${prefix}rule ${prefix}start_banner"
    script=$(printf '%s\n' "load $scene" 'wait 0.1' 'show RuleImg' 'tap Rule' 'show StartAnime')
    for pair in "$@"; do
      want="$want $prefix${pair#*=}"
      script="$script"$'\n'"show ${pair%%=*}"
    done
    got=$(nrun --lang "$code" <<<"$script" | sed -n 's/.*"picture":"\([^"]*\)".*/\1/p' | tr '\n' ' ')
    [ "$got" = "$want " ] || fail "$scene in language $code shows '$got', not '$want'"
  done
}

noodle_frame_checks() {
  noodle_minute "$1"
  noodle_continue "$1"
  noodle_back "$1"
  noodle_languages "$@"
}
