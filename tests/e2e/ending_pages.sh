#!/usr/bin/env bash
# The page picture of each page by mode: the main story opens on the rival,
# challenge mode on the side itself, noodle mode on the opponent of its rank
# (any rank past 2 counts as the third), the last boss on the boss; the
# result page is the side's, or the boss's.
source "$(dirname "$0")/ending_lib.bash"
for case in "ismodegohan=true:ed01_p ed02 ed03 ed04 ed05_g" \
  "ismodegohan=false:ed01_g ed02 ed03 ed04 ed05_p" \
  "isomakemode=true ismodegohan=true:ok_ed01_g ed02 ed03 ed04 ed05_g" \
  "isomakemode=true ismodegohan=false:ok_ed01_p ed02 ed03 ed04 ed05_p" \
  "ismenmode=true isramen=true selectStage=2:ex_ed02_g ed02 ed03 ed04 ed05_g" \
  "ismenmode=true isramen=true selectStage=1:ex_ed01_g ed02 ed03 ed04 ed05_g" \
  "ismenmode=true ispasta=true selectStage=4:ex_ed03_p ed02 ed03 ed04 ed05_p" \
  "ismenmode=true isboss=true:ex_ed04 ed02 ed03 ed04 ed05_boss"; do
  IFS=: read -r fields want <<<"$case"
  # shellcheck disable=SC2086
  got=$( (ending ending_type=1 $fields; printf '%s\n' "$page0" 'show EndingImg' "$page1" 'show EndingImg' \
    "$page2" 'show EndingImg' "$page3" 'show EndingImg' "$page4" 'show EndingImg') | run pages |
    while read -r l; do picture "$l"; done | tr '\n' ' ')
  [ "$got" = "$want " ] || fail "$fields: $got"
done
echo "ending, page pictures: ok"
