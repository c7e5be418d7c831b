#pragma once
// A box collider: a rectangle of `size` around the offset, turning with its object.
#include "engine/physics/collider2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { set_offset(offset); }
  Vec2 size() const { return size_; }
  void set_size(Vec2 s) { size_ = s; }
  Shape2D local_shape(Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
