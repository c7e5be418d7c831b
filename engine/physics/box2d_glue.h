#pragma once
// Between the engine's vectors and outlines and Box2D's, inside the physics
// only: game code never sees Box2D.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"

namespace eng {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

inline b2Vec2 to_b2(Vec2 v) {
  return {v.x, v.y};
}

inline Vec2 from_b2(const b2Vec2& v) {
  return {v.x, v.y};
}

inline b2Transform to_b2(Vec2 position, float degrees) {
  return {to_b2(position), b2Rot(degrees * kDegToRad)};
}

inline b2BodyType to_b2(BodyType t) {
  switch (t) {
    case BodyType::kKinematic:
      return b2_kinematicBody;
    case BodyType::kStatic:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// An outline as a Box2D shape, held by value.
class B2Outline {
 public:
  explicit B2Outline(const Shape2D& s) : box_(s.kind == Shape2D::Kind::kBox) {
    // Below this Box2D's mass and normals break down; an object tweened to
    // scale 0 keeps a tiny outline instead.
    constexpr float kSmallest = 1e-3f;
    if (box_) {
      polygon_.SetAsBox(std::max(s.half_size.x, kSmallest), std::max(s.half_size.y, kSmallest),
                        to_b2(s.center), s.angle * kDegToRad);
    } else {
      circle_.m_p = to_b2(s.center);
      circle_.m_radius = std::max(s.radius, kSmallest);
    }
  }
  const b2Shape* shape() const { return box_ ? static_cast<const b2Shape*>(&polygon_) : &circle_; }

 private:
  bool box_;
  b2PolygonShape polygon_;
  b2CircleShape circle_;
};

}  // namespace eng
