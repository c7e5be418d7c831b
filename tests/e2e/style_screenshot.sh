#!/usr/bin/env bash
# The art draws: a headless screenshot of the style gallery is a full, busy picture.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'load StyleScene\nwait 0.1\nscreenshot %s/style.png\n' "$dir" |
  "$game" --headless --script - --data-dir "$dir/D" || { echo "FAIL: console" >&2; exit 1; }
size=$(stat -c %s "$dir/style.png" 2>/dev/null || echo 0)
# A blank or half-drawn 1080x1920 frame compresses to a few kilobytes.
[ "$size" -gt 200000 ] || { echo "FAIL: screenshot is only $size bytes" >&2; exit 1; }
printf 'load StyleScene\nscreenshot %s/missing/dir/x.png\n' "$dir" |
  "$game" --headless --script - --data-dir "$dir/D" 2>/dev/null
[ $? -eq 2 ] || { echo "FAIL: an unwritable screenshot did not fail" >&2; exit 1; }
echo "style screenshot: ok ($size bytes)"
