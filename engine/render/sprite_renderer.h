#pragma once
// A picture drawn at its object's place in the world. Art is made for the
// 1080x1920 screen, which the camera shows as 10 units tall, so 192 pixels of
// a picture make one world unit and a sprite at scale 1 draws pixel for pixel.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/rect.h"

namespace eng {

class SpriteRenderer : public Behaviour {
 public:
  static constexpr float kPixelsPerUnit = 192;

  std::shared_ptr<Picture> picture;
  Color color;
  // Higher draws later (on top); equal orders draw in creation order.
  int sorting_order = 0;

  // Size in world units at the object's scale (its sign ignored).
  Vec2 world_size() const;
  // The drawn box in world units: the rotated picture's axis-aligned bounds.
  Rect bounds() const;
  // Whether it draws anything this frame.
  bool visible() const;
};

}  // namespace eng
