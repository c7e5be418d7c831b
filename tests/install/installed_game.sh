#!/usr/bin/env bash
# The game installed into a prefix of its own, as a package would lay it out,
# and started from a folder that is neither the build tree nor the prefix:
# it finds its pictures under the prefix, reaches the title and writes a
# screenshot; the desktop entry and the metainfo pass the desktop's checks.
set -u
build="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$dir/prefix"
cmake --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$dir/install.log")"

game="$prefix/bin/gohanpan"
for f in bin/gohanpan share/gohanpan/Images/Title/logo.png share/gohanpan/Sounds \
  share/gohanpan/config/services.cfg share/applications/com.gohanpan.GohanPan.desktop \
  share/metainfo/com.gohanpan.GohanPan.metainfo.xml share/man/man6/gohanpan.6 \
  share/icons/hicolor/{64x64,128x128,256x256,512x512}/apps/gohanpan.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
desktop-file-validate "$prefix/share/applications/com.gohanpan.GohanPan.desktop" ||
  fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/com.gohanpan.GohanPan.metainfo.xml" \
  >"$dir/appstream.log" 2>&1 || fail "the metainfo does not validate: $(cat "$dir/appstream.log")"

# One picture taken out of the prefix: if the game still drew it, it read the
# build tree's pictures instead of its own.
rm "$prefix/share/gohanpan/Images/Title/logo.png"
mkdir "$dir/elsewhere"
out=$(cd "$dir/elsewhere" &&
  printf 'set LaunchApp 1\nload SplashScene\nwait 1\nscene\nscreenshot title.png\n' |
  "$game" --headless --script - --data-dir "$dir/data" --lang 10 2>"$dir/err") ||
  fail "the installed game failed: $(cat "$dir/err")"
[ "$out" = "scene=TitleScene" ] || fail "the installed game reached '$out', not the title"
[ -s "$dir/elsewhere/title.png" ] || fail "no screenshot was written"
grep -q "Title/logo" "$dir/err" || fail "the installed game did not read its pictures from its prefix"

version=$("$game" --version) || fail "--version failed"
[[ "$version" =~ ^gohanpan\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version says '$version'"
"$game" --help | grep -q -- '--data-dir' || fail "--help does not list the options"
"$game" --no-such-flag >/dev/null 2>"$dir/usage"
[ $? -eq 2 ] || fail "an unknown flag did not exit 2"
grep -q '^usage: gohanpan' "$dir/usage" || fail "an unknown flag did not print the usage"
"$game" --seed many >/dev/null 2>&1
[ $? -eq 2 ] || fail "a bad value did not exit 2"
exit 0
