/*
 * Keeps a Box2D world in line with the engine's objects and carries the results back. A fixed step
 * syncs bodies and then colliders into Box2D, solves, writes moved bodies back to their objects,
 * and hands the touching pairs to the contact tracker. Solids become fixtures, on their host's
 * body or on a static body of their own; triggers become proxies in a separate tree. Joining only
 * registers a collider, and the next sync builds it. Both lists hold raw pointers, and each
 * entry's slot_ must match its index.
 */
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <iterator>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_parts.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

namespace {

// A sleeping body does not notice its ground being moved away.
void wake_touching(b2Body* body) {
  body->SetAwake(true);
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// The collider's outline in the frame Box2D keeps for `host`: the host
// object's position and rotation, without its scale.
Shape2D shape_on(const Collider2D& c, const Object& host) {
  const Object& o = c.object();
  if (&o == &host) return c.local_shape(o.lossy_scale());
  Vec2 at = o.local_position(), scale = o.local_scale();
  float turn = o.local_rotation();
  // Climbs to just below the host, applying each parent's scale, then rotation, then position. A
  // point at (1, 0) under a parent scaled by 2, turned 90 degrees and placed at (3, 0) lands at
  // (3, 2). The host must be an ancestor or the climb runs past the root; body_for returns only
  // such bodies.
  for (const Object* p = o.parent(); p != &host; p = p->parent()) {
    const Vec2 s = p->local_scale();
    at = rotate({at.x * s.x, at.y * s.y}, p->local_rotation()) + p->local_position();
    scale = {scale.x * s.x, scale.y * s.y};
    turn += p->local_rotation();
  }
  // Box2D transforms carry no scale, so the host's own is baked into the outline here.
  const Vec2 hs = host.lossy_scale();
  return c.local_shape({scale.x * hs.x, scale.y * hs.y}).placed({at.x * hs.x, at.y * hs.y}, turn);
}

}  // namespace

struct Physics2D::Filter : b2ContactFilter {
  explicit Filter(const Physics2D& p) : physics(p) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return physics.solids_meet(*a, *b); }
  const Physics2D& physics;
};

Physics2D::Physics2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      filter_(std::make_unique<Filter>(*this)),
      triggers_(std::make_unique<b2DynamicTree>()) {
  world_->SetContactFilter(filter_.get());
  b2BodyDef d;
  // A default body is static and sits at the origin; without fixtures it collides with nothing and
  // only anchors joints.
  anchor_ = world_->CreateBody(&d);
  std::fill(std::begin(meets_), std::end(meets_), kAllLayers);
}

Physics2D::~Physics2D() {
  // The Box2D world takes every body, fixture and joint with it.
  for (Rigidbody2D* b : bodies_) {
    // With these cleared, a body that outlives the physics skips remove when disabled, and its
    // setters only store values.
    b->physics_ = nullptr;
    b->body_ = nullptr;
    b->joint_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->physics_ = nullptr;
    c->own_body_ = nullptr;
    c->fixture_ = nullptr;
    c->proxy_ = -1;
    c->host_ = nullptr;
  }
}

Vec2 Physics2D::gravity() const {
  return from_b2(world_->GetGravity());
}

void Physics2D::set_gravity(Vec2 g) {
  world_->SetGravity(to_b2(g));
  // Sleeping bodies are not integrated and would otherwise ignore the new gravity.
  for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics2D::set_layers_collide(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  // Both rows change together, so the table stays symmetric and layers_collide may read either
  // one.
  if (collide) {
    meets_[a] |= layer_bit(b);
    meets_[b] |= layer_bit(a);
  } else {
    meets_[a] &= ~layer_bit(b);
    meets_[b] &= ~layer_bit(a);
  }
  // Solid contacts that already exist were filtered under the old table; the next sync has them
  // filtered again.
  refilter_ = true;
}

bool Physics2D::layers_collide(int a, int b) const {
  return (meets_[a & 31] & layer_bit(b)) != 0;
}

bool Physics2D::solids_meet(b2Fixture& a, b2Fixture& b) const {
  // Uses the layer recorded at the last sync, so a layer change on the object counts only once
  // sync has rebuilt the fixture.
  return layers_collide(collider_of(&a)->built_.layer, collider_of(&b)->built_.layer);
}

bool Physics2D::may_touch(const Collider2D& a, const Collider2D& b) const {
  if (!a.host_ && !b.host_) return false;           // nothing there moves
  if (a.host_ && a.host_ == b.host_) return false;  // one body's own parts
  return layers_collide(a.built_.layer, b.built_.layer);
}

Rigidbody2D* Physics2D::body_for(const Object& o) const {
  for (const Object* p = &o; p; p = p->parent())
    if (auto it = body_of_.find(p); it != body_of_.end()) return it->second;
  return nullptr;
}

// ---- joining and leaving ----------------------------------------------------

void Physics2D::add(Rigidbody2D& b) {
  if (b.physics_) return;
  Object& o = b.object();
  b.physics_ = this;
  b.slot_ = bodies_.size();
  bodies_.push_back(&b);
  // If the object already has a body here, emplace keeps the first one as the carrier of its
  // colliders.
  body_of_.emplace(&o, &b);
  b2BodyDef d;
  d.type = to_b2(b.type_);
  d.position = to_b2(o.position());
  d.angle = o.rotation() * kDegToRad;
  d.linearVelocity = to_b2(b.velocity_);
  d.angularVelocity = b.angular_velocity_ * kDegToRad;
  d.gravityScale = b.gravity_scale_;
  d.fixedRotation = b.freeze_.rotation;
  d.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_->CreateBody(&d);
  // Recording the current transform as synced keeps the next sync from treating the new body as
  // moved by code.
  b.synced_position_ = b.frozen_at_ = o.position();
  b.synced_rotation_ = o.rotation();
  b.apply_mass();
}

void Physics2D::remove(Rigidbody2D& b) {
  if (b.physics_ != this) return;
  // Its colliders move to a parent's body, or stand still, at the next sync.
  for (Collider2D* c : colliders_)
    if (c->host_ == &b) drop(*c);
  // Read back while the Box2D body still exists, so a body that is enabled again resumes at the
  // speed it had.
  b.velocity_ = b.velocity();
  b.angular_velocity_ = b.angular_velocity();
  // Must come before body_ is cleared, because the joint's world is reached through it.
  b.release_joint();
  world_->DestroyBody(b.body_);
  b.body_ = nullptr;
  b.physics_ = nullptr;
  // The last body fills the gap: removing slot 1 of 4 moves slot 3 into slot 1. This also holds
  // when b is itself the last.
  bodies_[b.slot_] = bodies_.back();
  bodies_[b.slot_]->slot_ = b.slot_;
  bodies_.pop_back();
  if (auto it = body_of_.find(&b.object()); it != body_of_.end() && it->second == &b) {
    body_of_.erase(it);
    // Another body on the same object takes over; with several, the first in the list wins.
    for (Rigidbody2D* other : bodies_)
      if (&other->object() == &b.object()) body_of_.emplace(&other->object(), other);
  }
}

void Physics2D::add(Collider2D& c) {
  if (c.physics_) return;
  // Worked out once and kept when the collider rejoins. The object's serial fills the high bits
  // and the behaviour's index the low 16, so serial 5 with index 2 gives 327682, and colliders
  // sort by object first.
  if (c.order_ == 0) {
    const auto& list = c.object().behaviours();
    const auto at =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    c.order_ = (c.object().serial() << 16) | static_cast<uint64_t>(at - list.begin());
  }
  c.physics_ = this;
  c.slot_ = colliders_.size();
  colliders_.push_back(&c);
}

void Physics2D::remove(Collider2D& c) {
  if (c.physics_ != this) return;
  contacts_.forget(c);  // while the collider is still whole for the exit calls
  drop(c);
  c.physics_ = nullptr;
  colliders_[c.slot_] = colliders_.back();
  colliders_[c.slot_]->slot_ = c.slot_;
  colliders_.pop_back();
}

// ---- keeping Box2D in line with the objects ----------------------------------

void Physics2D::sync() {
  // Colliders come after bodies because building or dropping a fixture marks its host's mass
  // dirty, and the loop after them settles that mass once however many fixtures changed. Frozen
  // axes come last, since sync_body may have released a joint that must be made again.
  for (Rigidbody2D* b : bodies_) sync_body(*b);
  for (Collider2D* c : colliders_) sync_collider(*c);
  for (Rigidbody2D* b : bodies_) {
    if (b->mass_dirty_) b->apply_mass();
    b->hold_frozen_axes(anchor_);
  }
  if (refilter_) {
    refilter_ = false;
    for (Collider2D* c : colliders_)
      if (c->fixture_) c->fixture_->Refilter();
  }
}

void Physics2D::sync_body(Rigidbody2D& b) {
  const Object& o = b.object();
  const Vec2 p = o.position();
  const float r = o.rotation();
  // Exact comparison works because write_back stores what the object itself returns, not the value
  // it was given.
  if (p == b.synced_position_ && r == b.synced_rotation_) return;
  // Moved by code or a tween: the body goes along, velocity kept, and frozen
  // axes now hold where the code put it. A body carrying only triggers has
  // nothing for Box2D to solve and may sleep on.
  b.body_->SetTransform(to_b2(p), r * kDegToRad);
  if (b.type_ == BodyType::kDynamic || b.body_->GetFixtureList()) wake_touching(b.body_);
  b.synced_position_ = b.frozen_at_ = p;
  b.synced_rotation_ = r;
  b.release_joint();
}

void Physics2D::sync_collider(Collider2D& c) {
  const Object& o = c.object();
  Rigidbody2D* host = body_for(o);
  Collider2D::Built want;
  if (host) {
    want.shape = shape_on(c, host->object());
  } else {
    const Vec2 p = o.position();
    const float r = o.rotation();
    // The outline is kept in the object's own frame, so moving or turning a bodiless collider
    // shifts its static body without a rebuild.
    if (c.own_body_ && (p != c.own_position_ || r != c.own_rotation_)) {
      c.own_body_->SetTransform(to_b2(p), r * kDegToRad);
      wake_touching(c.own_body_);
    }
    // Stored for triggers too: build and refresh_triggers place bodiless colliders from these
    // values.
    c.own_position_ = p;
    c.own_rotation_ = r;
    want.shape = c.local_shape(o.lossy_scale());
  }
  want.trigger = c.trigger_;
  want.friction = c.friction_;
  want.bounciness = c.bounciness_;
  want.layer = o.layer() & 31;
  const bool built = c.fixture_ || c.proxy_ >= 0;
  // Any difference in outline, settings, layer or host rebuilds the collider from scratch.
  if (built && c.host_ == host && c.built_ == want) return;
  drop(c);
  c.built_ = want;
  build(c, host);
}

void Physics2D::build(Collider2D& c, Rigidbody2D* host) {
  c.host_ = host;
  if (c.built_.trigger) {
    // Placed for real by the next refresh of the triggers.
    b2AABB none;
    none.lowerBound = none.upperBound = b2Vec2_zero;
    c.proxy_ = triggers_->CreateProxy(none, &c);
    return;
  }
  b2Body* on = host ? host->body_ : nullptr;
  if (!on) {
    b2BodyDef d;
    d.position = to_b2(c.own_position_);
    d.angle = c.own_rotation_ * kDegToRad;
    // The definition's default type is static, which suits a collider that no body carries.
    on = c.own_body_ = world_->CreateBody(&d);
  }
  const B2Outline outline(c.built_.shape);
  b2FixtureDef d;
  d.shape = outline.shape();
  // At density 1 the fixture weighs its area; apply_mass later scales the total to the mass asked
  // for.
  d.density = 1;
  d.friction = c.built_.friction;
  d.restitution = c.built_.bounciness;
  d.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // Box2D clones the shape, so the local outline may go out of scope afterwards.
  c.fixture_ = on->CreateFixture(&d);
  if (host) host->mass_dirty_ = true;
}

void Physics2D::drop(Collider2D& c) {
  // The fixture goes before its own body, whose destruction would free it and leave fixture_
  // dangling. host_ is cleared last because the mass flag needs it. Each part is checked, so a
  // collider that was never built passes through unchanged.
  if (c.fixture_) {
    if (c.host_) c.host_->mass_dirty_ = true;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
  }
  if (c.own_body_) {
    world_->DestroyBody(c.own_body_);
    c.own_body_ = nullptr;
  }
  if (c.proxy_ >= 0) {
    triggers_->DestroyProxy(c.proxy_);
    c.proxy_ = -1;
  }
  c.host_ = nullptr;
}

// ---- the step ---------------------------------------------------------------

void Physics2D::fixed_step(World&, double dt) {
  sync();
  // Taken before the solve: contacts report the speed bodies arrived with, which the solver then
  // changes, and write_back compares against the position and angle to see what moved.
  for (Rigidbody2D* b : bodies_) {
    b->step_velocity_ = from_b2(b->body_->GetLinearVelocity());
    b->step_position_ = from_b2(b->body_->GetPosition());
    b->step_angle_ = b->body_->GetAngle();
  }
  world_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* b : bodies_) write_back(*b);
  find_touches();
  // Last, when no loop over bodies_ or colliders_ is running, because callbacks may add or remove
  // entries in both.
  contacts_.step(trigger_touches_, solid_touches_);
}

double Physics2D::next_due(const World& world) const {
  if (contacts_.touching()) return world.time();
  for (const Rigidbody2D* b : bodies_) {
    const Object& o = b->object();
    // A static body makes a step due only when its object was moved by code.
    if ((b->type_ != BodyType::kStatic && b->body_->IsAwake()) ||
        o.position() != b->synced_position_ || o.rotation() != b->synced_rotation_)
      return world.time();
  }
  return kNothingDue;
}

void Physics2D::write_back(Rigidbody2D& b) {
  // Snapping first means the comparison below sees the corrected position, so drift along a frozen
  // axis never reaches the object.
  b.snap_frozen_axes();
  Object& o = b.object();
  // Only what moved: a rotation set by code stays exactly as it was set.
  const Vec2 p = from_b2(b.body_->GetPosition());
  if (p != b.step_position_) {
    o.set_position(p);
    // Read back rather than copied from p: if the object rounds the value on the way through its
    // parents, storing p would look like a move by code at the next sync.
    b.synced_position_ = o.position();
  }
  const float angle = b.body_->GetAngle();
  if (angle != b.step_angle_) {
    o.set_rotation(angle * kRadToDeg);
    b.synced_rotation_ = o.rotation();
  }
}

}  // namespace eng
