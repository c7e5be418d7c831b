/*
 * Lays one colour over a rectangle in place: each channel becomes its old value times 255 - a,
 * over 255, plus a share of the colour worked out once up front. With SSE2 four pixels go at a
 * time and the plain loop finishes the row; otherwise the plain loop does it all. Both use the
 * same rounding.
 */
#include "engine/render/blend_fill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

// x / 255 rounded down, for any x of 16 bits, without dividing.
inline unsigned by_255(unsigned x) {
  // For x = 65025 (255 * 255) this is (65025 + 1 + 254) >> 8 = 255, where x >> 8 alone would give
  // 254.
  return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

void blend_fill(SDL_Surface* surface, const SDL_Rect& rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
  const unsigned keep = 255u - a;
  // The colour's share of each channel, in the surface's order (B, G, R, A
  // from the lowest byte).
  const unsigned add[4] = {by_255(b * a), by_255(g * a), by_255(r * a), a};
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                          static_cast<ptrdiff_t>(y) * surface->pitch) +
                rect.x;
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i add16 = _mm_set_epi16(static_cast<short>(add[3]), static_cast<short>(add[2]),
                                        static_cast<short>(add[1]), static_cast<short>(add[0]),
                                        static_cast<short>(add[3]), static_cast<short>(add[2]),
                                        static_cast<short>(add[1]), static_cast<short>(add[0]));
    const auto blend = [&](__m128i px) {
      // At most 65025, and the sum below at most 65280, so both fit unsigned 16-bit lanes.
      const __m128i m = _mm_mullo_epi16(px, keep16);
      const __m128i q =
          _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
      return _mm_add_epi16(q, add16);
    };
    for (; x + 4 <= rect.w; x += 4) {
      const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i lo = blend(_mm_unpacklo_epi8(px, zero));
      const __m128i hi = blend(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < rect.w; ++x) {
      Uint32 out = 0;
      for (int c = 0; c < 4; ++c) {
        const unsigned v = (row[x] >> (8 * c)) & 0xFF;
        // The sum is at most keep + a = 255, so no channel carries into the next.
        out |= (by_255(v * keep) + add[c]) << (8 * c);
      }
      row[x] = out;
    }
  }
}

}  // namespace eng
