// Point and line queries, against solids in Box2D and triggers in the
// physics' own tree alike.
#include "engine/physics/physics2d.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/physics/box2d_glue.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_parts.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

// Finds candidates by bounding box, then tests the exact outline, for solids in the Box2D world
// and on request for triggers in their own tree. Syncing first lets the answer include moves made
// since the last step.
std::vector<Collider2D*> Physics2D::containing(Vec2 p, uint32_t layers, bool triggers) {
  sync();
  const b2Vec2 at = to_b2(p);
  b2AABB box;
  // A box of no size, so the trees return just the entries whose boxes contain the point.
  box.lowerBound = box.upperBound = at;
  std::vector<Collider2D*> out;
  struct Fixtures : b2QueryCallback {
    b2Vec2 at;
    uint32_t layers;
    std::vector<Collider2D*>& out;
    Fixtures(b2Vec2 p, uint32_t l, std::vector<Collider2D*>& o) : at(p), layers(l), out(o) {}
    bool ReportFixture(b2Fixture* f) override {
      Collider2D* c = collider_of(f);
      if ((layers & layer_bit(c->built_.layer)) && f->TestPoint(at)) out.push_back(c);
      // Returning true keeps the query going; false would end it at the first fixture.
      return true;
    }
  } fixtures(at, layers, out);
  world_->QueryAABB(&fixtures, box);
  if (triggers) {
    // Must follow sync, which may have created proxies that still have an empty box and no view.
    refresh_triggers();
    struct Triggers {
      Physics2D& physics;
      b2Vec2 at;
      uint32_t layers;
      std::vector<Collider2D*>& out;
      bool QueryCallback(int32 id) {
        auto* c = static_cast<Collider2D*>(physics.triggers_->GetUserData(id));
        const View& v = physics.views_[c->slot_];
        if ((layers & layer_bit(c->built_.layer)) &&
            B2Outline(c->built_.shape).shape()->TestPoint(v.frame, at))
          out.push_back(c);
        return true;
      }
    } search{*this, at, layers, out};
    triggers_->Query(&search, box);
  }
  // Highest order first: a higher object serial wins, and on one object the later behaviour comes
  // before the earlier.
  std::sort(out.begin(), out.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->order_ > y->order_; });
  return out;
}

Collider2D* Physics2D::overlap_point(Vec2 p, uint32_t layers) {
  auto all = containing(p, layers, true);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::overlap_point_all(Vec2 p, uint32_t layers) {
  return containing(p, layers, true);
}

std::optional<LineHit2D> Physics2D::line_cast(Vec2 from, Vec2 to, uint32_t layers,
                                              bool hit_triggers) {
  const Vec2 d = to - from;
  const float length = d.length();
  // Box2D's ray casts do not report a shape the ray starts inside, so that case is settled here. A
  // cast from (0, 0) to (4, 0) starting inside a collider gets the normal (-1, 0); one without
  // length gets a zero normal.
  if (auto inside = containing(from, layers, hit_triggers); !inside.empty())
    return LineHit2D{inside.front(), from, length > 0 ? -d / length : Vec2{}, 0, 0};
  if (length <= 0) return std::nullopt;

  std::optional<LineHit2D> nearest;
  struct Solids : b2RayCastCallback {
    uint32_t layers;
    std::optional<LineHit2D>& hit;
    Solids(uint32_t l, std::optional<LineHit2D>& h) : layers(l), hit(h) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
      Collider2D* c = collider_of(f);
      // In Box2D, -1 means ignore this fixture and carry on with the ray unclipped.
      if (!(layers & layer_bit(c->built_.layer))) return -1;
      hit = LineHit2D{c, from_b2(point), from_b2(normal), 0, fraction};
      return fraction;  // nothing farther than this one matters now
    }
  } solids(layers, nearest);
  world_->RayCast(&solids, to_b2(from), to_b2(to));
  // The views are current here, because containing refreshed them when it was called with the same
  // flag.
  if (hit_triggers) {
    struct Triggers {
      Physics2D& physics;
      uint32_t layers;
      std::optional<LineHit2D>& hit;
      float RayCastCallback(const b2RayCastInput& in, int32 id) {
        auto* c = static_cast<Collider2D*>(physics.triggers_->GetUserData(id));
        const View& v = physics.views_[c->slot_];
        b2RayCastOutput out;
        if (!(layers & layer_bit(c->built_.layer)) ||
            !B2Outline(c->built_.shape).shape()->RayCast(&out, in, v.frame, 0))
          return in.maxFraction;
        // On a tie the hit already found stays, so a solid wins over a trigger at the same
        // fraction.
        if (hit && hit->fraction <= out.fraction) return in.maxFraction;
        hit = LineHit2D{c, from_b2(in.p1 + out.fraction * (in.p2 - in.p1)), from_b2(out.normal), 0,
                        out.fraction};
        return out.fraction;
      }
    } triggers{*this, layers, nearest};
    b2RayCastInput in;
    in.p1 = to_b2(from);
    in.p2 = to_b2(to);
    // With a solid hit at 0.4, the trigger search covers only the first 0.4 of the line.
    in.maxFraction = nearest ? nearest->fraction : 1;
    triggers_->RayCast(&triggers, in);
  }
  if (nearest) nearest->distance = nearest->fraction * length;
  return nearest;
}

}  // namespace eng
