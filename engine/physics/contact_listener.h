#pragma once
// What a behaviour implements to hear about its object's contacts: a game
// behaviour derives from Behaviour and ContactListener and overrides the calls
// it cares about. The calls go to every live listener on the collider's object,
// and on the object of the body that carries it when that is a parent.
//
// Each physics step reports, in this order: pairs that stopped touching
// (exit), pairs that began (enter), and every pair touching now (stay, the
// step of enter included). Within each group pairs come by collider order(),
// and the lower-ranked side of a pair hears first, so every run calls back in
// the same order. A collider that is disabled, hidden or destroyed ends its
// pairs at once, with exit calls to whoever is still live: nothing stays
// "entered" with a collider that is gone.
#include "engine/core/math.h"
#include "engine/physics/collider2d.h"

namespace eng {

class Object;

// A solid contact as seen from one side.
struct Collision2D {
  Collider2D& collider;  // this side's
  Collider2D& other_collider;
  Vec2 normal;  // unit, from the other collider into this one
  Vec2 point;   // where they touch, world units
  // This side's body relative to the other's, as the step began.
  Vec2 relative_velocity;

  Object& other() const { return other_collider.object(); }
  Rigidbody2D* other_body() const { return other_collider.attached_body(); }
};

class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void on_trigger_enter(Collider2D& /*other*/) {}
  virtual void on_trigger_stay(Collider2D& /*other*/) {}
  virtual void on_trigger_exit(Collider2D& /*other*/) {}
  virtual void on_collision_enter(const Collision2D& /*c*/) {}
  virtual void on_collision_stay(const Collision2D& /*c*/) {}
  virtual void on_collision_exit(const Collision2D& /*c*/) {}
};

}  // namespace eng
