#pragma once
// A circle collider. A stretched object keeps a round outline, sized by its
// larger scale.
#include "engine/physics/collider2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) {
    set_offset(offset);
  }
  float radius() const { return radius_; }
  void set_radius(float r) { radius_ = r; }
  Shape2D local_shape(Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
