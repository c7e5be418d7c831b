#pragma once
// The Box2D side of Physics2D, shared by its source files.
#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"

namespace eng {

inline Collider2D* collider_of(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// A trigger as Box2D would see it if it held it: where it is now and its
// exact box.
struct Physics2D::View {
  b2Transform frame;
  b2AABB box;
};

}  // namespace eng
