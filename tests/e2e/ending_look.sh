#!/usr/bin/env bash
# Page 1 shows the look the battle has just kept: the newest of the side's
# counter, the rice side's for the last boss, the side's own in noodle mode.
# A look that is missing, empty, damaged or not a PNG is not shown, and the
# story goes on to its end all the same.
source "$(dirname "$0")/ending_lib.bash"
png() { # a real 2x2 PNG, red with alpha
  python3 -c "
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
rows = b''.join(b'\0' + b'\xff\x40\x40\xff' * 2 for _ in range(2))
sys.stdout.buffer.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 2, 8, 6, 0, 0, 0))
                        + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))"
}
look() { # SAVE FILE CONTENT-KIND
  mkdir -p "$dir/$1"
  case $3 in
    good) png >"$dir/$1/$2" ;;
    empty) : >"$dir/$1/$2" ;;
    damaged) png | head -c 40 >"$dir/$1/$2" ;;
    text) echo "not a picture" >"$dir/$1/$2" ;;
  esac
}
through="$page2
$page3
$page4"
for kind in missing empty damaged text; do
  [ $kind = missing ] || look "$kind" customize_g_1.png "$kind"
  out=$( (echo 'set CUSTOM_G 1'; ending ismodegohan=true ending_type=1; printf '%s\n' "$page0" "$page1" \
    'show CustomChara' 'show MessageImg02' "$through" 'show End05_Result' "$leave" "$next_up" \
    'show NextView') | run "$kind")
  active "$(at 1 "$out")" && fail "a $kind look shown: $out"
  active "$(at 2 "$out")" || fail "page 1's words with a $kind look: $out"
  active "$(at 3 "$out")" || fail "the story stalled after a $kind look: $out"
  active "$(at 4 "$out")" || fail "no way on after a $kind look: $out"
done

# Whose look: the newest of the side; the rice side's for the last boss; the
# noodle side's own.
look sides customize_g_1.png good
look sides customize_g_2.png good
look sides customize_p_1.png good
for case in "ismodegohan=true:customize_g_2.png" "ismodegohan=false:customize_p_1.png" \
  "ismenmode=true isboss=true:customize_g_2.png" "ismenmode=true isramen=false ismodegohan=true:customize_p_1.png"; do
  IFS=: read -r fields want <<<"$case"
  # shellcheck disable=SC2086
  out=$( (printf '%s\n' 'set CUSTOM_G 2' 'set CUSTOM_P 1'; ending ending_type=1 $fields
    printf '%s\n' "$page0" "$page1" 'show CustomChara') | run sides)
  [ "$(picture "$out")" = "$want" ] && active "$out" || fail "$fields: $out"
done
echo "ending, custom look: ok"
