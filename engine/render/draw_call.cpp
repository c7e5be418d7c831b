/*
 * Works out a whole-pixel box around what drawing may touch, erring on the large side. The
 * overload for a draw call settles clears and clips by kind and hands the rest to the geometric
 * one; a fill goes in with angle 0, so its own angle and flips do not count.
 */
#include "engine/render/draw_call.h"

#include <cmath>
#include <numbers>

namespace eng {

SDL_Rect touched_by(const SDL_FRect& rect, float angle_deg, bool flipped) {
  float half_w = rect.w / 2, half_h = rect.h / 2;
  if (angle_deg != 0) {
    const float a = angle_deg * std::numbers::pi_v<float> / 180;
    const float c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // Half the box around the turned rectangle: 100 x 20 turned by 90 degrees has halves 50 and
    // 10, which become 10 and 50. Both are computed before either is stored, as each needs the
    // other's old value.
    const float w = half_w * c + half_h * s, h = half_w * s + half_h * c;
    half_w = w;
    half_h = h;
  }
  // A turned or flipped picture is made on a surface of whole pixels first,
  // then placed, so it may spill a little more.
  const float margin = angle_deg != 0 || flipped ? 3.0f : 1.0f;
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  const int x0 = static_cast<int>(std::floor(cx - half_w - margin));
  const int y0 = static_cast<int>(std::floor(cy - half_h - margin));
  const int x1 = static_cast<int>(std::ceil(cx + half_w + margin));
  const int y1 = static_cast<int>(std::ceil(cy + half_h + margin));
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect touched_by(const DrawCall& call, const SDL_Rect& screen) {
  switch (call.kind) {
    case DrawCall::Kind::clear:
      return screen;
    case DrawCall::Kind::clip:
      return {0, 0, 0, 0};
    case DrawCall::Kind::fill:
    case DrawCall::Kind::picture:
      break;
  }
  const SDL_FRect r{call.rect[0], call.rect[1], call.rect[2], call.rect[3]};
  if (call.kind == DrawCall::Kind::fill) return touched_by(r, 0);
  return touched_by(r, call.angle, call.flip_x || call.flip_y);
}

}  // namespace eng
