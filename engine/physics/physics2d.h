#pragma once
// The 2D physics of a world, added as a service: world.add_service<Physics2D>()
// before the scene that uses it is built.
//
// Box2D moves the bodies that really move by physics (stacks, throws,
// gravity, forces). Triggers are tested by this layer instead, exactly and
// every step, because the game's triggers mostly meet objects moved by code
// or tweens, which Box2D never pairs (two kinematic bodies, kinematic and
// static, a body moved while asleep). A trigger reports any collider it
// overlaps as long as at least one of the two is carried by a body.
//
// One step, right after every FixedUpdate: bodies and colliders whose objects
// were moved by code follow them; Box2D steps; moving bodies write their
// transforms back; then contacts are reported (contact_listener.h). That is
// outside Box2D's step, so callbacks may create, destroy, enable or retype
// anything.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/contact_tracker.h"

class b2Body;
class b2DynamicTree;
class b2Fixture;
class b2World;

namespace eng {

class Collider2D;
class Object;
class Rigidbody2D;

constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t layer_bit(int layer) {
  return 1u << (layer & 31);
}

struct LineHit2D {
  Collider2D* collider;
  Vec2 point;
  Vec2 normal;     // of the surface hit, facing back along the line
  float distance;  // from the start, world units
  float fraction;  // of the way from start to end
};

class Physics2D : public System {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  Physics2D();
  ~Physics2D() override;

  Vec2 gravity() const;
  void set_gravity(Vec2 g);

  // Whether objects on two layers (Object::layer, 0..31) meet at all, as
  // solids or triggers. Every pair does unless told otherwise.
  void set_layers_collide(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;

  // Queries see objects where they are now and skip hidden or disabled ones.
  // The collider containing p; when several do, the newest object's (the one
  // usually drawn on top).
  Collider2D* overlap_point(Vec2 p, uint32_t layers = kAllLayers);
  // Newest first.
  std::vector<Collider2D*> overlap_point_all(Vec2 p, uint32_t layers = kAllLayers);
  // The nearest collider on the segment; one containing `from` is hit at
  // distance 0. Triggers are passed through unless asked for.
  std::optional<LineHit2D> line_cast(Vec2 from, Vec2 to, uint32_t layers = kAllLayers,
                                     bool hit_triggers = false);

  // Brings Box2D in line with the objects; steps and queries do it themselves.
  void sync();
  void fixed_step(World& world, double dt) override;
  // The next step is due while a body moves, was moved by code since the last
  // step, or touches anything (a touch is told every step).
  double next_due(const World& world) const override;

  // The body that carries the colliders of `o`: its own, else the nearest parent's.
  Rigidbody2D* body_for(const Object& o) const;

 private:
  // Bodies and colliders join while enabled and active.
  friend class Collider2D;
  friend class Rigidbody2D;
  void add(Rigidbody2D& b);
  void remove(Rigidbody2D& b);
  void add(Collider2D& c);
  void remove(Collider2D& c);

  struct Filter;
  struct View;
  bool solids_meet(b2Fixture& a, b2Fixture& b) const;
  bool may_touch(const Collider2D& a, const Collider2D& b) const;
  void sync_body(Rigidbody2D& b);
  void sync_collider(Collider2D& c);
  void build(Collider2D& c, Rigidbody2D* host);
  void drop(Collider2D& c);
  void write_back(Rigidbody2D& b);
  void refresh_triggers();
  void find_touches();
  std::vector<Collider2D*> containing(Vec2 p, uint32_t layers, bool triggers);

  std::unique_ptr<b2World> world_;  // bodies and solids
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<b2DynamicTree> triggers_;
  b2Body* anchor_ = nullptr;  // what frozen axes are held against
  uint32_t meets_[32];
  bool refilter_ = false;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::unordered_map<const Object*, Rigidbody2D*> body_of_;
  std::vector<View> views_;  // by collider slot, for triggers
  ContactTracker contacts_;
  std::vector<ContactTracker::Touch> trigger_touches_, solid_touches_;
  std::vector<b2Fixture*> fixtures_found_;
  std::vector<Collider2D*> triggers_found_;
};

}  // namespace eng
