#!/usr/bin/env bash
# The ad stand-in and analytics as the console sees them: what the stand-in
# holds, forcing it, ending a shown ad (also by tapping its close button),
# settings from the environment, and mistakes as errors.
source "$(dirname "$0")/lib.bash"
run() { "$game" --headless --script - --data-dir "$dir/D" 2>"$dir/err"; }

# Within a second of the launch the SDK is up and one ad of each format is loaded.
out=$(printf 'ads\nwait 1\nads\nevents\n' | run)
expected=$'ads=sdk:starting fill:always rewarded:none interstitial:none showing:none
ads=sdk:ready fill:always rewarded:ready interstitial:ready showing:none
events='
[ "$out" = "$expected" ] || fail "start-up printed '$out'"

# Forcing what the stand-in holds; nothing loads one behind the game's back.
out=$(printf 'wait 1\nads rewarded none\nads interstitial none\nwait 5\nads\nads rewarded ready\nads\n' | run)
expected=$'ads=sdk:ready fill:always rewarded:none interstitial:none showing:none
ads=sdk:ready fill:always rewarded:ready interstitial:none showing:none'
[ "$out" = "$expected" ] || fail "ready/none printed '$out'"

# A shown test video: the close button does nothing before it pays out,
# `ads finish` ends it; an interstitial closes by a tap on its button.
out=$(printf '%s\n' 'wait 1' 'ads show rewarded' 'pointer down 985 115' 'pointer up 985 115' \
  'wait 0.1' 'ads' 'ads finish earned' 'ads' 'ads show interstitial' 'pointer down 985 115' \
  'pointer up 985 115' 'wait 0.1' 'ads' | run)
expected=$'ads=sdk:ready fill:always rewarded:ready interstitial:ready showing:rewarded
ads=sdk:ready fill:always rewarded:ready interstitial:ready showing:none
ads=sdk:ready fill:always rewarded:ready interstitial:ready showing:none'
[ "$out" = "$expected" ] || fail "showing and closing printed '$out'"

# The fill mode and the account come from the environment too. A malformed
# key turns the ads off, says so in the log and never prints the key.
out=$(printf 'wait 1\nads\n' | GP_ADS_FILL=never run)
[ "$out" = "ads=sdk:ready fill:never rewarded:none interstitial:none showing:none" ] ||
  fail "GP_ADS_FILL=never printed '$out'"
printf 'wait 1\nads\n' | GP_ADS_SDK_KEY=Not-A-Real-Key-123 run >"$dir/out"
[ $? -eq 2 ] || fail "ads with the service off did not fail"
grep -q 'ads.sdk_key is malformed' "$dir/err" || fail "no error for a malformed SDK key"
grep -q 'Not-A-Real-Key' "$dir/err" && fail "the malformed key reached the log"

for script in 'ads finish earned' 'ads rewarded maybe' 'ads banner ready' 'ads finish later' \
  'ads rewarded' 'ads show banner' 'ads rewarded ready' 'events now'; do
  printf '%s\nscene\n' "$script" | run >"$dir/out"
  rc=$?
  [ $rc -eq 2 ] || fail "'$script' exited $rc"
  grep -q '^error: ' "$dir/err" || fail "'$script' wrote no error line"
  [ ! -s "$dir/out" ] || fail "'$script' went on after the error"
done
echo "ads console: ok"
