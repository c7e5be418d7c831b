/*
 * Derives a sprite's size, box and visibility from its picture and object at each call, storing
 * nothing.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/object.h"

namespace eng {

Vec2 SpriteRenderer::world_size() const {
  // Without a picture the size is zero, so bounds() shrinks to the object's position.
  if (!picture) return {};
  const Vec2 s = object().lossy_scale();
  return {picture->width / kPixelsPerUnit * std::fabs(s.x),
          picture->height / kPixelsPerUnit * std::fabs(s.y)};
}

Rect SpriteRenderer::bounds() const {
  const Vec2 centre = object().position();
  const Vec2 half = world_size() * 0.5f;
  const float r = object().rotation() * kDegToRad;
  // Absolute values make the extent reach the farthest corner at any angle: half (0.5, 0.25)
  // turned 90 degrees gives about (0.25, 0.5).
  const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
  const Vec2 extent{c * half.x + s * half.y, s * half.x + c * half.y};
  return {centre - extent, centre + extent};
}

bool SpriteRenderer::visible() const {
  return picture && enabled() && object().active() && !object().destroying();
}

}  // namespace eng
