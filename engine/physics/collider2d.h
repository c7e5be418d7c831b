#pragma once
// The part of an object that touches: an outline with an offset, solid or a
// trigger, carried by the object's own body, else by the nearest parent's,
// else standing still as a static collider. It joins the physics while the
// behaviour is enabled and its object active.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/physics/listener_list.h"
#include "engine/physics/shape2d.h"

class b2Body;
class b2Fixture;

namespace eng {

class ContactTracker;
class Physics2D;
class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  // In the object's own units, before its scale.
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o) { offset_ = o; }
  // A trigger reports overlaps and pushes nothing.
  bool is_trigger() const { return trigger_; }
  void set_trigger(bool on) { trigger_ = on; }
  float friction() const { return friction_; }
  void set_friction(float f) { friction_ = f; }
  // 0 stops dead, 1 bounces back at full speed.
  float bounciness() const { return bounciness_; }
  void set_bounciness(float b) { bounciness_ = b; }

  // The body carrying it: its object's, else the nearest parent's. Null for a
  // static collider and one outside the physics.
  Rigidbody2D* attached_body() const;

  // The outline in world units from the object's current transform, scale included.
  Shape2D world_shape() const;
  Rect bounds() const { return world_shape().bounds(); }
  bool overlap_point(Vec2 p) const { return world_shape().contains(p); }

  // The outline in the object's own frame with `scale` applied.
  virtual Shape2D local_shape(Vec2 scale) const = 0;

  // A fixed rank: by object creation, then by place on the object. Contacts
  // are reported in this order.
  uint64_t order() const { return order_; }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class ContactTracker;
  friend class Physics2D;
  Vec2 offset_;
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  uint64_t order_ = 0;
  ListenerList listeners_;

  // Kept by Physics2D while the collider takes part.
  Physics2D* physics_ = nullptr;
  size_t slot_ = 0;
  Rigidbody2D* host_ = nullptr;  // the body carrying it, as of the last sync
  Vec2 own_position_;            // where it stands when no body carries it
  float own_rotation_ = 0;
  b2Body* own_body_ = nullptr;    // a solid's stand-in body when no body carries it
  b2Fixture* fixture_ = nullptr;  // solids live in Box2D,
  int proxy_ = -1;                // triggers in the physics' own tree
  struct Built {
    Shape2D shape;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    int layer = 0;
    bool operator==(const Built&) const = default;
  } built_;
};

}  // namespace eng
