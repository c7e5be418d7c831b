#!/usr/bin/env bash
# The title screen as a player meets it: the sound switch both ways, the
# welcome pop-up once per install, the locked modes and the mode buttons.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/$1" 2>"$dir/err"; }

# Sound off in the save: a silent title with the off picture; the switch turns it on and off.
out=$(printf 'set SoundState 1\nset FIRST_POP 1\nload TitleScene\nwait 0.2\nsounds\nshow SoundButton\ntap SoundButton\nget SoundState\nsounds\nshow SoundButton\ntap SoundButton\nget SoundState\nsounds\n' | run sound | sed 's/^{.*"picture":"\([^"]*\)".*/picture=\1/')
expected='sounds=
picture=btn_sound_off
SoundState=0
sounds=bgm:1
picture=btn_sound_on
SoundState=1
sounds=se:1,stop'
[ "$out" = "$expected" ] || fail "sound switch printed:
$out"

# The welcome pop-up comes a second after the first visit, and never again.
out=$(printf 'load TitleScene\nwait 0.9\nshow Popview\nwait 0.2\nshow Popview\nget FIRST_POP\ntap ClosePopButton\nshow Popview\n' | run pop | sed 's/.*"active":\([a-z]*\).*/active=\1/')
[ "$out" = $'active=false\nactive=true\nFIRST_POP=1\nactive=false' ] || fail "first visit printed: $out"
out=$(printf 'load TitleScene\nwait 2\nshow Popview\n' | run pop | sed 's/.*"active":\([a-z]*\).*/active=\1/')
[ "$out" = "active=false" ] || fail "second visit showed the pop-up: $out"

# Whether a button led to its scene: the scene is loaded, or, while nobody has
# built that screen yet, the load was asked for by name.
went_to() {
  local scene="$1" out="$2"
  grep -qx "scene=$scene" <<<"$out" || grep -q "scene '$scene' does not exist" "$dir/err"
}

# Before any first win: challenge and noodle are dimmed and do nothing.
for button in After_OmakeButton After_MenButton; do
  out=$(printf 'set FIRST_POP 1\nload TitleScene\nwait 0.1\nshow %s\nsounds\ntap %s\nwait 0.1\nsounds\nscene\nfield isomakemode\nfield ismenmode\n' "$button" "$button" | run locked)
  grep -q '"color":\[0.392157,0.392157,0.392157,1\]' <<<"$out" || fail "$button is not dimmed: $out"
  [ "$(tail -n 4 <<<"$out")" = $'sounds=\nscene=TitleScene\nisomakemode=false\nismenmode=false' ] ||
    fail "locked $button did something: $out"
done

# Each mode button sets its flags and moves on; one first win unlocks both extra modes.
check_button() {
  local button="$1" scene="$2" flags="$3"
  out=$(printf 'set FIRST_POP 1\nset FIRST_WIN_PAN 1\nfield isramen true\nfield ismodegohan true\nload TitleScene\nwait 0.1\nshow %s\nsounds\ntap %s\nwait 0.1\nsounds\nscene\nfield ismodegohan\nfield isomakemode\nfield ismenmode\nfield isramen\n' "$button" "$button" | run modes)
  grep -q '"color":\[1,1,1,1\]' <<<"$out" || fail "$button is dimmed after a first win: $out"
  [ "$(sed -n 3p <<<"$out")" = "sounds=se:1" ] || fail "$button pressed without a sound: $out"
  went_to "$scene" "$out" || fail "$button did not lead to $scene: $out"
  [ "$(tail -n 4 <<<"$out" | tr '\n' ' ')" = "$flags" ] || fail "$button left flags: $(tail -n 4 <<<"$out")"
}
check_button After_ModeGohanButton SelectStageScene \
  "ismodegohan=true isomakemode=false ismenmode=false isramen=false "
check_button After_ModePanButton SelectStageScene \
  "ismodegohan=false isomakemode=false ismenmode=false isramen=false "
check_button After_OmakeButton ModeSelectScene \
  "ismodegohan=false isomakemode=true ismenmode=false isramen=false "
check_button After_MenButton ModeSelectScene_Ex \
  "ismodegohan=false isomakemode=false ismenmode=true isramen=false "
echo "title screen: ok"
