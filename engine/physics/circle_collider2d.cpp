/*
 * Builds the circle outline in the object's own frame, for world_shape() to place.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D CircleCollider2D::local_shape(Vec2 scale) const {
  Shape2D s;
  s.kind = Shape2D::Kind::kCircle;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // Radius 0.5 at scale (-2, 1) gives 1: the larger stretch counts, without its sign.
  s.radius = std::abs(radius_) * std::max(std::abs(scale.x), std::abs(scale.y));
  return s;
}

}  // namespace eng
