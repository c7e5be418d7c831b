#!/usr/bin/env bash
# The collection's side switch names the side it leads to, in the device's
# language, and changes its name with the side.
source "$(dirname "$0")/lib.bash"
for row in '22 パン ごはん' '10 BREAD RICE' '23 빵 밥' '40 面包 米饭' '41 麵包 米飯'; do
  read -r code bread rice <<<"$row"
  got=$(printf '%s\n' 'field ismodegohan true' 'load MenuScene' 'wait 1' 'show ChangeLabel' \
    'tap ChangeButton' 'wait 1' 'show ChangeLabel' |
    "$game" --headless --script - --data-dir "$dir/$code" --lang "$code" 2>"$dir/err" |
    sed -n 's/.*"text":"\([^"]*\)".*/\1/p' | tr '\n' ' ')
  [ "$got" = "$bread $rice " ] || fail "language $code: the switch reads '$got', not '$bread $rice'"
done
exit 0
