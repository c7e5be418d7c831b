/*
 * Does the collider geometry: carries an outline into another frame, finds its upright bounding
 * box and tests points, treating boxes by rotation and circles by radius alone.
 */
#include "engine/physics/shape2d.h"

#include <cmath>

namespace eng {

Shape2D Shape2D::placed(Vec2 position, float degrees) const {
  Shape2D s = *this;
  s.center = rotate(center, degrees) + position;
  s.angle = angle + degrees;
  return s;
}

Rect Shape2D::bounds() const {
  if (kind == Kind::kCircle) return {center - Vec2{radius, radius}, center + Vec2{radius, radius}};
  // The half-extent of a turned box along each axis.
  const float r = angle * kDegToRad, c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  // Half sizes of 2 by 1 turned 90 degrees have c near 0 and s near 1, which gives 1 by 2.
  const Vec2 e{half_size.x * c + half_size.y * s, half_size.x * s + half_size.y * c};
  return {center - e, center + e};
}

bool Shape2D::contains(Vec2 p) const {
  const Vec2 d = p - center;
  if (kind == Kind::kCircle) return d.x * d.x + d.y * d.y <= radius * radius;
  const Vec2 local = rotate(d, -angle);
  return std::abs(local.x) <= half_size.x && std::abs(local.y) <= half_size.y;
}

}  // namespace eng
