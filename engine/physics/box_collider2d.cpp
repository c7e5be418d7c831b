/*
 * Builds the box outline in the object's own frame; world_shape() then places and turns it.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace eng {

Shape2D BoxCollider2D::local_shape(Vec2 scale) const {
  Shape2D s;
  s.kind = Shape2D::Kind::kBox;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // A mirrored object has a negative scale: size 2 at scale -3 gives half size 3.
  s.half_size = {std::abs(size_.x * scale.x) * 0.5f, std::abs(size_.y * scale.y) * 0.5f};
  return s;
}

}  // namespace eng
