// Which colliders touch after a step: triggers by an exact test against
// everything near them, solids as Box2D found them.
#include "engine/physics/physics2d.h"

#include <vector>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_parts.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

// Brings each trigger's frame, box and tree entry up to where it is now. Views are indexed by
// collider slot, so they hold only until a collider joins or leaves; the slots of solids are not
// filled and must not be read.
void Physics2D::refresh_triggers() {
  views_.resize(colliders_.size());
  for (Collider2D* c : colliders_) {
    if (c->proxy_ < 0) continue;
    View& v = views_[c->slot_];
    v.frame =
        c->host_ ? c->host_->body_->GetTransform() : to_b2(c->own_position_, c->own_rotation_);
    B2Outline(c->built_.shape).shape()->ComputeAABB(&v.box, v.frame, 0);
    // The tree stores a fattened box, so its queries can return near misses; callers test the
    // exact shape afterwards.
    triggers_->MoveProxy(c->proxy_, v.box, b2Vec2_zero);
  }
}

void Physics2D::find_touches() {
  trigger_touches_.clear();
  solid_touches_.clear();
  refresh_triggers();
  struct Fixtures : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Fixtures(std::vector<b2Fixture*>& out) : found(out) {}
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  } fixtures(fixtures_found_);
  struct Triggers {
    const b2DynamicTree& tree;
    std::vector<Collider2D*>& found;
    bool QueryCallback(int32 id) {
      found.push_back(static_cast<Collider2D*>(tree.GetUserData(id)));
      return true;
    }
  } triggers{*triggers_, triggers_found_};

  for (Collider2D* t : colliders_) {
    if (t->proxy_ < 0) continue;
    const View& vt = views_[t->slot_];
    const B2Outline outline(t->built_.shape);
    const b2Shape* shape = outline.shape();
    fixtures_found_.clear();
    world_->QueryAABB(&fixtures, vt.box);
    for (b2Fixture* f : fixtures_found_) {
      Collider2D* c = collider_of(f);
      if (!may_touch(*t, *c)) continue;
      const b2Transform& xf = f->GetBody()->GetTransform();
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, xf, 0);
      // The exact boxes weed out near misses cheaply before the costlier shape test. Trigger
      // touches carry no normal, point or velocity.
      if (b2TestOverlap(vt.box, box) && b2TestOverlap(shape, 0, f->GetShape(), 0, vt.frame, xf))
        trigger_touches_.push_back({t, c, {}, {}, {}});
    }
    triggers_found_.clear();
    triggers_->Query(&triggers, vt.box);
    // The query returns t itself as well, which the order test drops. For orders 10 and 20, the
    // pair is recorded when t is 10 and skipped when t is 20.
    for (Collider2D* c : triggers_found_) {
      // Each pair of triggers once: from the one ranked first.
      if (c->order_ <= t->order_ || !may_touch(*t, *c)) continue;
      const View& vc = views_[c->slot_];
      if (b2TestOverlap(vt.box, vc.box) &&
          b2TestOverlap(shape, 0, B2Outline(c->built_.shape).shape(), 0, vt.frame, vc.frame))
        trigger_touches_.push_back({t, c, {}, {}, {}});
    }
  }
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext()) {
    const int n = k->GetManifold()->pointCount;
    // Box2D keeps a contact while two bounding boxes overlap, so its presence alone does not mean
    // the shapes touch.
    if (!k->IsTouching() || n == 0) continue;
    Collider2D* a = collider_of(k->GetFixtureA());
    Collider2D* b = collider_of(k->GetFixtureB());
    b2WorldManifold m;
    k->GetWorldManifold(&m);
    Vec2 point;
    // Contact points are averaged: (1, 0) and (3, 0) report (2, 0).
    for (int i = 0; i < n; ++i) point += from_b2(m.points[i]);
    // Linear velocity from before the solve; a collider without a body counts as still. With a at
    // (3, 0) and b at (-1, 0), the result is (4, 0).
    const Vec2 va = a->host_ ? a->host_->step_velocity_ : Vec2{};
    const Vec2 vb = b->host_ ? b->host_->step_velocity_ : Vec2{};
    solid_touches_.push_back({a, b, from_b2(m.normal), point / static_cast<float>(n), va - vb});
  }
}

}  // namespace eng
