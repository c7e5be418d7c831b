#pragma once
// One draw call as a frame's list keeps it, to tell whether the next frame
// looks any different and, if so, where.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

struct DrawCall {
  enum class Kind { clear, picture, fill, clip } kind;
  // A picture by its serial, so a freed picture's address reused by a new
  // one never reads as unchanged.
  uint64_t picture = 0;
  std::array<float, 4> rect{};
  Color color;
  float angle = 0;
  bool flip_x = false, flip_y = false;
  std::array<int, 5> src{};  // x, y, w, h, set
  // An upright picture drawn at another size than its own. SDL scales it
  // from wherever the clip cuts it, so drawn in part it would not match the
  // same picture drawn whole.
  bool stretched = false;
  bool operator==(const DrawCall&) const = default;
};

// The screen pixels drawing `rect` turned by `angle_deg` about its centre
// (or flipped) may touch, a little wider on each side for SDL's rounding.
SDL_Rect touched_by(const SDL_FRect& rect, float angle_deg, bool flipped = false);

// What a call may touch: nothing for a clip, the whole of `screen` for a clear.
SDL_Rect touched_by(const DrawCall& call, const SDL_Rect& screen);

}  // namespace eng
