#pragma once
// A body: what lets an object be moved by the physics (dynamic), move others
// while following only its own velocity or the code (kinematic), or stand
// still (static). Its colliders, and those of children without a body of
// their own, are its outline. Settings made while the body is out of the
// physics are kept and apply when it joins.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/listener_list.h"

class b2Body;
class b2Joint;

namespace eng {

class ContactTracker;
class Physics2D;

enum class BodyType { kDynamic, kKinematic, kStatic };

// Axes a dynamic body keeps however it is pushed. Code may still move it.
struct Freeze {
  bool x = false, y = false, rotation = false;
  bool operator==(const Freeze&) const = default;
};

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) : type_(type) {}

  BodyType type() const { return type_; }
  void set_type(BodyType t);

  // World units per second.
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angular_velocity() const;
  void set_angular_velocity(float deg_per_s);
  // A force acts over the next step; an impulse changes the velocity at once.
  void add_force(Vec2 f);
  void add_impulse(Vec2 j);

  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float s);
  // The whole body's mass, however large its outline (1 unless set); its
  // solid colliders spread it, triggers weigh nothing.
  float mass() const { return mass_; }
  void set_mass(float m);

  Freeze constraints() const { return freeze_; }
  void set_constraints(Freeze f);

  // A body at rest long enough sleeps until something touches or moves it.
  bool awake() const;
  void wake_up();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  friend class ContactTracker;
  friend class Physics2D;
  BodyType type_ = BodyType::kDynamic;
  Vec2 velocity_;
  float angular_velocity_ = 0;
  float gravity_scale_ = 1;
  float mass_ = 1;
  Freeze freeze_;
  ListenerList listeners_;

  // Kept by Physics2D while the body takes part.
  Physics2D* physics_ = nullptr;
  size_t slot_ = 0;
  b2Body* body_ = nullptr;
  b2Joint* joint_ = nullptr;  // holds frozen axes during the solve
  Vec2 frozen_at_;            // where frozen axes hold
  bool mass_dirty_ = false;   // its outline changed
  // The object's transform when it was last in step with the body: a
  // difference means code or a tween moved it.
  Vec2 synced_position_;
  float synced_rotation_ = 0;
  // As the last step began.
  Vec2 step_velocity_;
  Vec2 step_position_;
  float step_angle_ = 0;  // radians, as Box2D has it

  void apply_mass();
  void release_joint();
  // Frozen axes: a joint keeps the solver from pushing the body along them,
  // and the step's small drift is taken back after it.
  void hold_frozen_axes(b2Body* anchor);
  void snap_frozen_axes();
};

}  // namespace eng
