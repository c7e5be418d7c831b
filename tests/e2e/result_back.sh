#!/usr/bin/env bash
# Back from the result screen: through an interstitial when the ad stand-in
# has one ready (the stage select only after it closes), at once when it has
# none, runs dry or cannot show one; the collection; and the share buttons.
source "$(dirname "$0")/lib.bash"
# A Japanese device unless a case says otherwise.
run() { "$game" --headless --script - --data-dir "$dir/D" --lang 22 2>"$dir/err"; }
stayed() { grep -qx "scene=ResultScene" <<<"$1" && ! grep -q "does not exist" "$dir/err"; }
# A rice stage 2 game over, a second after the launch: the ads are loaded by then.
result='wait 1
field ismodegohan true
field selectStage 2
field resultScore 3
load ResultScene
wait 0.1
sounds'

# An interstitial ready: it shows, and the stage select waits for its close.
out=$(printf '%s\n' "$result" 'tap BackButton' 'wait 1' 'ads' 'sounds' 'scene' | run)
grep -q 'showing:interstitial' <<<"$out" || fail "no interstitial on back: $out"
grep -q '^sounds=se:1' <<<"$out" || fail "back made no sound: $out"
stayed "$out" || fail "left before the interstitial closed: $out"
out=$(printf '%s\n' "$result" 'tap BackButton' 'wait 1' 'ads finish early' 'wait 0.1' 'ads' 'scene' | run)
grep -q 'showing:none' <<<"$out" || fail "the interstitial stayed: $out"
went_to SelectStageScene "$out" || fail "closing the interstitial went nowhere: $out"

# None ready: straight to the stage select, and this path asks for no new one.
out=$(printf '%s\n' "$result" 'ads interstitial none' 'tap BackButton' 'wait 0.1' 'ads' 'scene' \
  'wait 5' 'ads' | run)
grep -q 'showing:interstitial' <<<"$out" && fail "an interstitial showed: $out"
went_to SelectStageScene "$out" || fail "back without an interstitial went nowhere: $out"
[ "$(tail -n 1 <<<"$out")" = "ads=sdk:ready fill:always rewarded:ready interstitial:none showing:none" ] ||
  fail "back started an interstitial load: $out"

# The stand-in runs dry, or every interstitial fails to show: back still goes.
for fill in never load_error display_error; do
  out=$(printf '%s\n' "$result" 'tap BackButton' 'wait 0.5' 'scene' | GP_ADS_FILL=$fill run)
  went_to SelectStageScene "$out" || fail "back with fill $fill went nowhere: $out"
done

# Collection: the main menu, or the challenge one, coming back to the result.
out=$(printf '%s\n' "$result" 'tap CollectionButton' 'wait 0.1' 'scene' 'field collection_back_type' \
  'sounds' | run)
went_to MenuScene "$out" || fail "collection went nowhere: $out"
# The press, then the menu's own music as it loads.
[ "$(tail -n 2 <<<"$out" | tr '\n' ' ')" = "collection_back_type=1 sounds=se:1,bgm:1 " ] ||
  fail "collection: $out"
out=$(printf '%s\n' 'field isomakemode true' "$result" 'tap CollectionButton' 'wait 0.1' 'scene' | run)
went_to MenuScene_Ex "$out" || fail "challenge collection went nowhere: $out"

# Back, retry and collection forget the found cards.
for button in BackButton RetryButton CollectionButton; do
  out=$(printf '%s\n' "$result" 'field getcards 3,5' "tap $button" \
    'wait 0.1' 'field getcards' | GP_ADS_FILL=never run)
  [ "$(tail -n 1 <<<"$out")" = "getcards=" ] || fail "$button kept the cards: $out"
done

# Sharing a game over and a clear: the words of the outcome reach the address.
out=$(printf '%s\n' "$result" 'tap TwitterButton' 'tap LineButton' 'urls' 'sounds' \
  'field resultScore 12' 'load ResultScene' 'wait 0.1' 'tap LineButton' 'urls' | run)
grep -q '^urls=https://twitter.com/intent/tweet?text=.*2%20%E3%82%B2%E3%83%BC%E3%83%A0%E3%82%AA%E3%83%BC%E3%83%90%E3%83%BC%0A.*,https://line.me/R/msg/text/?' <<<"$out" ||
  fail "the game over's posts: $out"
grep -qx 'sounds=se:1,se:1' <<<"$out" || fail "share sounds: $out"
grep -q '^urls=https://line.me/R/msg/text/?.*2%E3%82%AF%E3%83%AA%E3%82%A2%21%20%E8%A8%98%E9%8C%B2%2012%20' <<<"$out" ||
  fail "the clear's message: $out"
echo "result back: ok"
