#include "engine/physics/collider2d.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

namespace eng {

void Collider2D::on_enable() {
  if (auto* physics = world().service<Physics2D>()) physics->add(*this);
}

void Collider2D::on_disable() {
  if (physics_) physics_->remove(*this);
}

Rigidbody2D* Collider2D::attached_body() const {
  // Once in the physics, the body that really carries it until the next sync.
  if (fixture_ || proxy_ >= 0) return host_;
  return physics_ ? physics_->body_for(object()) : nullptr;
}

Shape2D Collider2D::world_shape() const {
  const Object& o = object();
  return local_shape(o.lossy_scale()).placed(o.position(), o.rotation());
}

}  // namespace eng
