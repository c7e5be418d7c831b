#include "engine/render/linear_scale.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {
namespace {

constexpr uint32_t kOne = 128;  // weights have 7 bits, so two of them fit 16-bit lanes

const uint32_t* row_of(const SDL_Surface* s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                           static_cast<ptrdiff_t>(y) * s->pitch);
}

#if defined(__SSE2__)
// One scaled pixel from the two pixels at `top` and the two at `bottom`.
inline uint32_t blend(const uint32_t* top, const uint32_t* bottom, __m128i up, __m128i down,
                      uint32_t weight) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i a = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i b =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  // Down first: each channel of the left and the right pixel, 14 bits.
  const __m128i v = _mm_add_epi16(_mm_mullo_epi16(a, up), _mm_mullo_epi16(b, down));
  // Then across: left and right of a channel side by side, weighed and summed.
  const __m128i pairs = _mm_unpacklo_epi16(v, _mm_srli_si128(v, 8));
  const short left = static_cast<short>(kOne - weight), right = static_cast<short>(weight);
  const __m128i across =
      _mm_madd_epi16(pairs, _mm_set_epi16(right, left, right, left, right, left, right, left));
  const __m128i channels = _mm_srli_epi32(across, 14);
  const __m128i packed = _mm_packs_epi32(channels, channels);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, packed)));
}
#else
inline uint32_t blend(const uint32_t* top, const uint32_t* bottom, uint32_t up, uint32_t down,
                      uint32_t weight) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto at = [shift](uint32_t p) { return (p >> shift) & 0xFF; };
    const uint32_t left = at(top[0]) * up + at(bottom[0]) * down;
    const uint32_t right = at(top[1]) * up + at(bottom[1]) * down;
    out |= ((left * (kOne - weight) + right * weight) >> 14) << shift;
  }
  return out;
}
#endif

}  // namespace

LinearScale::LinearScale(int from_w, int from_h, int to_w, int to_h)
    : cols_(taps(from_w, to_w)), rows_(taps(from_h, to_h)) {}

std::vector<LinearScale::Tap> LinearScale::taps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(to, 0)));
  // Pixel centres line up: scaled pixel i reads the unscaled picture at
  // (i + 0.5) * from / to - 0.5, in 16.16 fixed point. The last pixel pairs
  // with the one before it at full weight, so every tap reads two pixels.
  for (int i = 0; i < to; ++i) {
    const int64_t at = ((2 * int64_t{i} + 1) * from << 16) / (2 * int64_t{to}) - (1 << 15);
    if (from < 2 || at <= 0) {
      taps[static_cast<size_t>(i)] = {0, 0};
    } else if ((at >> 16) >= from - 1) {
      taps[static_cast<size_t>(i)] = {from - 2, kOne};
    } else {
      taps[static_cast<size_t>(i)] = {static_cast<int>(at >> 16),
                                      static_cast<uint32_t>((at >> 9) & (kOne - 1))};
    }
  }
  return taps;
}

SDL_Rect LinearScale::reading(const SDL_Rect& from) const {
  // Taps only move forward, so the readers of a span are one run of them.
  const auto span = [](const std::vector<Tap>& taps, int lo, int hi) {
    int first = -1, last = -1;
    for (size_t i = 0; i < taps.size(); ++i) {
      const int a = taps[i].first, b = a + 1;
      if (b >= lo && a < hi) {
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
      }
    }
    return std::pair{first, last};
  };
  const auto [x0, x1] = span(cols_, from.x, from.x + from.w);
  const auto [y0, y1] = span(rows_, from.y, from.y + from.h);
  if (x0 < 0 || y0 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void LinearScale::copy(const SDL_Surface* from, SDL_Surface* to, SDL_Point at,
                       const SDL_Rect& part) const {
  const int x_end = std::min(part.x + part.w, to_w()), y_end = std::min(part.y + part.h, to_h());
  const bool tall = from->h > 1, wide = from->w > 1;
  for (int y = std::max(part.y, 0); y < y_end; ++y) {
    const Tap& r = rows_[static_cast<size_t>(y)];
    const uint32_t* top = row_of(from, r.first);
    const uint32_t* bottom = row_of(from, tall ? r.first + 1 : r.first);
    uint32_t* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to->pixels) +
                                                static_cast<ptrdiff_t>(at.y + y) * to->pitch) +
                    at.x;
#if defined(__SSE2__)
    const __m128i up = _mm_set1_epi16(static_cast<short>(kOne - r.weight));
    const __m128i down = _mm_set1_epi16(static_cast<short>(r.weight));
#else
    const uint32_t up = kOne - r.weight, down = r.weight;
#endif
    for (int x = std::max(part.x, 0); x < x_end; ++x) {
      const Tap& c = cols_[static_cast<size_t>(x)];
      if (wide) {
        out[x] = blend(top + c.first, bottom + c.first, up, down, c.weight);
      } else {
        const uint32_t pair_top[2] = {top[0], top[0]}, pair_bottom[2] = {bottom[0], bottom[0]};
        out[x] = blend(pair_top, pair_bottom, up, down, 0);
      }
    }
  }
}

}  // namespace eng
