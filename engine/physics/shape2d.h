#pragma once
// The outline of a collider in some frame: a turned box or a circle. The same
// numbers feed Box2D, the bounds the renderer shows and the exact point test,
// so what the player sees touching is what the physics calls touching.
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace eng {

struct Shape2D {
  enum class Kind { kBox, kCircle };
  Kind kind = Kind::kBox;
  Vec2 center;
  float angle = 0;   // degrees; boxes only
  Vec2 half_size;    // boxes
  float radius = 0;  // circles

  // The same shape seen from a frame in which this one's frame sits at
  // `position`, turned by `degrees`.
  Shape2D placed(Vec2 position, float degrees) const;
  Rect bounds() const;
  // Edges count as inside.
  bool contains(Vec2 p) const;
  bool operator==(const Shape2D&) const = default;
};

}  // namespace eng
