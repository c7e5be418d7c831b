#!/usr/bin/env bash
# The art draws: a headless screenshot of the style gallery is a full, busy picture.
source "$(dirname "$0")/lib.bash"
printf 'load StyleScene\nwait 0.1\nscreenshot %s/style.png\n' "$dir" |
  "$game" --headless --script - --data-dir "$dir/D" || fail "console"
size=$(stat -c %s "$dir/style.png" 2>/dev/null || echo 0)
# A blank or half-drawn 1080x1920 frame compresses to a few kilobytes.
[ "$size" -gt 200000 ] || fail "screenshot is only $size bytes"
printf 'load StyleScene\nscreenshot %s/missing/dir/x.png\n' "$dir" |
  "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null
[ $? -eq 2 ] || fail "an unwritable screenshot did not fail"
echo "style screenshot: ok ($size bytes)"
