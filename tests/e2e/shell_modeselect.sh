#!/usr/bin/env bash
# The side selects after the bread side's first win only: challenge mode opens
# the bread side alone, noodle mode the pasta side alone.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }
active() { sed -n 's/.*"active":\([a-z]*\).*/\1/p' <<<"$1"; }

printf 'set FIRST_POP 1\nset FIRST_WIN_PAN 1\n' | run >/dev/null || fail "setting up the save"

out=$(printf 'load TitleScene\nwait 0.1\ntap After_OmakeButton\nwait 0.1\nscene\ntap GohanButton\nwait 0.1\nscene\nfield isomakemode\ntap PanButton\nwait 0.1\nscene\nfield isomakemode\nfield ismodegohan\n' | run)
[ "$(sed -n 1,3p <<<"$out")" = $'scene=ModeSelectScene\nscene=ModeSelectScene\nisomakemode=true' ] ||
  fail "the locked rice side did something: $out"
went_to SelectStageScene "$out" || fail "the bread side went nowhere: $out"
[ "$(tail -n 2 <<<"$out")" = $'isomakemode=true\nismodegohan=false' ] || fail "bread side flags: $out"

out=$(printf 'load TitleScene\nwait 0.1\ntap After_MenButton\nwait 0.1\nscene\nshow RamenBtn\nshow BossBtn\nshow PastaBtn\nshow RamenObj\ntap PastaBtn\nwait 0.1\nscene\nfield ismenmode\nfield isramen\nfield ispasta\nfield isboss\n' | run)
[ "$(sed -n 1p <<<"$out")" = "scene=ModeSelectScene_Ex" ] || fail "noodle button: $out"
[ "$(active "$(sed -n 2,4p <<<"$out")" | tr '\n' ' ')" = "false false true " ] ||
  fail "noodle buttons shown: $out"
grep -q '"name":"RamenObj".*"color":\[0,0,0,1\]' <<<"$out" || fail "locked ramen is not black: $out"
went_to SelectStageScene_Ex "$out" || fail "the pasta side went nowhere: $out"
[ "$(tail -n 4 <<<"$out" | tr '\n' ' ')" = "ismenmode=true isramen=false ispasta=true isboss=false " ] ||
  fail "pasta side flags: $out"

# The collection from the noodle side select is the main one, coming back through the side select.
out=$(printf 'load TitleScene\nwait 0.1\ntap After_MenButton\nwait 0.1\ntap MenuButton\nwait 0.1\nscene\nfield collection_back_type\n' | run)
went_to MenuScene "$out" || fail "collection went nowhere: $out"
[ "$(tail -n 1 <<<"$out")" = "collection_back_type=2" ] || fail "collection back type: $out"
out=$(printf 'load ModeSelectScene\nwait 0.1\ntap BackButton\nwait 0.1\nscene\n' | run)
[ "$out" = "scene=TitleScene" ] || fail "back went to: $out"
echo "side selects: ok"
