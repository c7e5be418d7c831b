/*
 * Stores a body's settings and passes them on to its Box2D body while it has one. Physics2D
 * creates that body on joining and destroys it on leaving, so body_ must be checked before use.
 * Frozen axes work in two halves around each solve: a joint holds them during it, and a snap
 * removes the remaining drift after it.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/physics2d.h"

namespace eng {

void Rigidbody2D::on_enable() {
  if (auto* physics = world().service<Physics2D>()) physics->add(*this);
}

void Rigidbody2D::on_disable() {
  if (physics_) physics_->remove(*this);
}

void Rigidbody2D::set_type(BodyType t) {
  type_ = t;
  if (!body_) return;
  body_->SetType(to_b2(t));
  release_joint();
  // Box2D recomputes the mass from the fixtures when the type changes, so the requested mass is
  // applied again.
  apply_mass();
}

Vec2 Rigidbody2D::velocity() const {
  // While joined, the solver changes the velocity and the stored copy goes stale.
  return body_ ? from_b2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::set_velocity(Vec2 v) {
  velocity_ = v;
  if (body_) body_->SetLinearVelocity(to_b2(v));
}

float Rigidbody2D::angular_velocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float deg_per_s) {
  angular_velocity_ = deg_per_s;
  if (body_) body_->SetAngularVelocity(deg_per_s * kDegToRad);
}

void Rigidbody2D::add_force(Vec2 f) {
  // Forces and impulses are not stored: without a Box2D body they are lost.
  if (body_) body_->ApplyForceToCenter(to_b2(f), true);
}

void Rigidbody2D::add_impulse(Vec2 j) {
  if (body_) body_->ApplyLinearImpulseToCenter(to_b2(j), true);
}

void Rigidbody2D::set_gravity_scale(float s) {
  gravity_scale_ = s;
  if (!body_) return;
  body_->SetGravityScale(s);
  body_->SetAwake(true);  // a sleeping body would not notice
}

void Rigidbody2D::set_mass(float m) {
  // Zero or negative becomes 0.0001, keeping the mass positive.
  mass_ = std::max(m, 1e-4f);
  if (body_) apply_mass();
}

void Rigidbody2D::set_constraints(Freeze f) {
  freeze_ = f;
  if (!body_) return;
  body_->SetFixedRotation(f.rotation);
  // Axes freeze where the body is now; the next sync makes a joint to match.
  frozen_at_ = from_b2(body_->GetPosition());
  release_joint();
  apply_mass();
}

bool Rigidbody2D::awake() const {
  return body_ && body_->IsAwake();
}

void Rigidbody2D::wake_up() {
  if (body_) body_->SetAwake(true);
}

void Rigidbody2D::apply_mass() {
  mass_dirty_ = false;
  if (type_ != BodyType::kDynamic) return;
  // Box2D weighs the outline (density 1); keep its centre and spread but
  // scale it to the mass the game asked for.
  body_->ResetMassData();
  b2MassData m;
  body_->GetMassData(&m);
  // Box2D gives inertia about the body's origin. A 2 by 1 box centred at (1, 0) has mass 2 and
  // inertia 2.833, of which 0.833 is spread; at mass 6 that becomes 2.5 + 6 = 8.5.
  const float to_centre = b2Dot(m.center, m.center);
  const float spread = m.I - m.mass * to_centre;
  m.I = spread * (mass_ / m.mass) + mass_ * to_centre;
  m.mass = mass_;
  body_->SetMassData(&m);
}

void Rigidbody2D::release_joint() {
  if (!joint_) return;
  body_->GetWorld()->DestroyJoint(joint_);
  joint_ = nullptr;
}

void Rigidbody2D::hold_frozen_axes(b2Body* anchor) {
  if (type_ != BodyType::kDynamic || !(freeze_.x || freeze_.y)) {
    release_joint();
    return;
  }
  b2Vec2 v = body_->GetLinearVelocity();
  if (freeze_.x) v.x = 0;
  if (freeze_.y) v.y = 0;
  body_->SetLinearVelocity(v);
  if (joint_) return;
  // With both axes frozen, a pin holds the point and still lets the body turn.
  if (freeze_.x && freeze_.y) {
    b2RevoluteJointDef d;
    d.Initialize(anchor, body_, to_b2(frozen_at_));
    joint_ = body_->GetWorld()->CreateJoint(&d);
  } else {
    // A wheel joint without a spring: free along the axis, turning freely.
    b2WheelJointDef d;
    // The axis given is the free one: freezing x leaves sliding along y.
    d.Initialize(anchor, body_, to_b2(frozen_at_), freeze_.x ? b2Vec2(0, 1) : b2Vec2(1, 0));
    joint_ = body_->GetWorld()->CreateJoint(&d);
  }
}

void Rigidbody2D::snap_frozen_axes() {
  if (type_ != BodyType::kDynamic || !(freeze_.x || freeze_.y)) return;
  const b2Vec2 p = body_->GetPosition();
  b2Vec2 q = p, v = body_->GetLinearVelocity();
  if (freeze_.x) {
    q.x = frozen_at_.x;
    v.x = 0;
  }
  if (freeze_.y) {
    q.y = frozen_at_.y;
    v.y = 0;
  }
  // Skipped without drift, sparing Box2D a needless transform update.
  if (q != p) body_->SetTransform(q, body_->GetAngle());
  body_->SetLinearVelocity(v);
}

}  // namespace eng
