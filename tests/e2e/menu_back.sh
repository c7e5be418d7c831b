#!/usr/bin/env bash
# The collection menu opened from the stage select, the result screen and the
# side select of each mode, and back: each way in comes back where it began.
# Noodle mode's screens are still to be built, so their requests are checked
# by name.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }
result='field ismodegohan true
field selectStage 1
field resultScore 0
load ResultScene
wait 0.1'

# The way in, the menu it opens and the screen back leads to.
for case in "load SelectStageScene|MenuButton|MenuScene|SelectStageScene" \
  "$result|CollectionButton|MenuScene|ResultScene" \
  "load ModeSelectScene|MenuButton|MenuScene|ModeSelectScene" \
  "field isomakemode true
load SelectStageScene|MenuButton|MenuScene_Ex|SelectStageScene" \
  "field isomakemode true
$result|CollectionButton|MenuScene_Ex|ResultScene"; do
  IFS='|' read -r -d '' from button menu back <<<"$case"
  back=${back%$'\n'}
  out=$( (echo "$from"; printf '%s\n' 'wait 0.1' "tap $button" 'wait 0.1' 'scene' 'wait 1.1' \
    'tap BackButton' 'wait 0.1' 'scene') | run)
  [ "$(sed -n 1p <<<"$out")" = "scene=$menu" ] || fail "$button did not open $menu: $out"
  [ "$(sed -n 2p <<<"$out")" = "scene=$back" ] || fail "back from $menu is not $back: $out"
done

# Noodle mode: the result screen's own twin, else its stage select.
for case in 0:SelectStageScene_Ex 1:ResultScene_Ex 2:SelectStageScene_Ex 4:SelectStageScene_Ex; do
  out=$(printf '%s\n' 'field ismenmode true' "field collection_back_type ${case%%:*}" \
    'load MenuScene_Ex' 'wait 1.1' 'tap BackButton' 'wait 0.1' 'scene' | run)
  went_to "${case#*:}" "$out" || fail "noodle back type ${case%%:*}: $out"
done

# Every way back of each menu and mode, the back type set straight: main and
# challenge mode stay open for a type they do not know.
for case in "MenuScene::0:SelectStageScene" "MenuScene::1:ResultScene" \
  "MenuScene::2:ModeSelectScene" "MenuScene::9:MenuScene" \
  "MenuScene_Ex:isomakemode:0:SelectStageScene" "MenuScene_Ex:isomakemode:1:ResultScene" \
  "MenuScene_Ex:isomakemode:2:ModeSelectScene" "MenuScene_Ex:isomakemode:9:MenuScene_Ex" \
  "MenuScene_Ex:ismenmode:0:SelectStageScene_Ex" "MenuScene_Ex:ismenmode:1:ResultScene_Ex" \
  "MenuScene_Ex:ismenmode:2:SelectStageScene_Ex" "MenuScene_Ex:ismenmode:9:SelectStageScene_Ex"; do
  IFS=: read -r menu mode type back <<<"$case"
  out=$( ([ -n "$mode" ] && echo "field $mode true"; printf '%s\n' "field collection_back_type $type" \
    "load $menu" 'wait 1.1' 'tap TabName_H' 'tap BackButton' 'wait 0.1' 'scene') | run)
  went_to "$back" "$out" || fail "$menu ${mode:-main} back type $type is not $back: $out"
done

# A way back the menu does not know keeps it open, and it still works.
out=$(printf '%s\n' 'field collection_back_type 5' 'load MenuScene' 'wait 1.1' 'sounds' \
  'tap BackButton' 'wait 0.1' 'scene' 'tap ChangeButton' 'sounds' | run)
[ "$(sed -n 2p <<<"$out")" = "scene=MenuScene" ] || fail "unknown back type left: $out"
[ "$(sed -n 3p <<<"$out")" = "sounds=se:1,se:1" ] || fail "unknown back type: $out"
echo "menu back: ok"
