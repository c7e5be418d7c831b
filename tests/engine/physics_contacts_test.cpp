// Contacts as the stages meet them: pieces moved by code, tweens or velocity
// passing through triggers, pieces switched off or removed while touching or
// from inside their own callbacks, and the order in which the calls arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::Behaviour;
using eng::BodyType;
using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::Collision2D;
using eng::ContactListener;
using eng::Object;
using eng::Physics2D;
using eng::Rigidbody2D;
using eng::Vec2;
using eng::World;
using Log = std::vector<std::string>;

// Writes "<self> <call> <other>" for every contact call its object gets.
struct Journal : Behaviour, ContactListener {
  // Only a reference is kept, so the log must outlive every object that carries a Journal.
  explicit Journal(Log& into) : log(into) {}
  void note(const char* what, const Collider2D& other) {
    // For example "A enter egg". heard() relies on the names standing first and last with a space
    // beside them.
    log.push_back(object().name() + " " + what + " " + other.object().name());
  }
  void on_trigger_enter(Collider2D& o) override { note("enter", o); }
  void on_trigger_stay(Collider2D& o) override { note("stay", o); }
  void on_trigger_exit(Collider2D& o) override { note("exit", o); }
  void on_collision_enter(const Collision2D& c) override { note("hit", c.other_collider); }
  void on_collision_stay(const Collision2D& c) override { note("touch", c.other_collider); }
  void on_collision_exit(const Collision2D& c) override { note("part", c.other_collider); }
  Log& log;
};

// A world with physics, made afresh for every case of a table.
struct Scene {
  Log journal;  // outlives the world, whose teardown may still report
  World world;
  Physics2D& physics = world.add_service<Physics2D>();

  // A 1x1 box; nothing falls unless a test says so.
  Object& piece(const std::string& name, Vec2 at, std::optional<BodyType> body, bool trigger) {
    Object& o = world.create(name);
    o.set_position(at);
    // Without a body type the object gets a collider and no Rigidbody2D at all, which is a
    // different case from a static body.
    if (body) o.add<Rigidbody2D>(*body).set_gravity_scale(0);
    o.add<BoxCollider2D>().set_trigger(trigger);
    o.add<Journal>(journal);
    return o;
  }
  void step(int n = 1) {
    // Each frame lasts exactly one fixed step, so n frames give n physics steps and the tests can
    // count stays exactly.
    for (int i = 0; i < n; ++i) world.frame(World::kFixedStep);
  }
  // What `self` heard about `other`, in order.
  Log heard(const std::string& self, const std::string& other) const {
    // The spaces are part of the match, so a name that is only the beginning or end of a longer
    // one is not picked up. Trigger and solid calls both pass the filter.
    Log out;
    for (const auto& line : journal)
      if (line.starts_with(self + " ") && line.ends_with(" " + other)) out.push_back(line);
    return out;
  }
  // Builds the log expected for a whole visit. The enter and the first stay fall in the same step,
  // so 2 steps give enter, stay, stay, exit; 0 steps give an empty log, meaning the pair is never
  // reported.
  static Log visit(const std::string& self, const std::string& other, int steps) {
    if (steps == 0) return {};
    Log out{self + " enter " + other};
    for (int i = 0; i < steps; ++i) out.push_back(self + " stay " + other);
    out.push_back(self + " exit " + other);
    return out;
  }
};

// Moves its object 0.1 to the right every physics step, as stage code does.
struct Walker : Behaviour {
  // Off at first, so that the walker stands still while the test lets the bodies come to rest.
  bool walking = false;
  void fixed_update() override {
    if (walking) object().set_position(object().position() + Vec2{0.1f, 0});
  }
};

// The three ways a piece is moved: by the physics from its velocity, by set_position within the
// fixed update, or by set_position between two frames.
enum class Drive { kVelocity, kFixedUpdate, kBetweenFrames };

struct Meeting {
  const char* name;
  std::optional<BodyType> mover_body;
  bool mover_trigger;
  Drive drive;
  std::optional<BodyType> target_body;
  bool target_trigger;
  bool target_asleep;
  int steps_together;  // 0: never reported
};

// The mover goes from -3.05 to 2.95 in 60 steps of 0.1. It overlaps the target from -0.95 to 0.95,
// which is 20 positions, and the offset of 0.05 keeps it from ever standing exactly 1 away, where
// the count would be unclear. A visit is reported only if one side is a trigger and at least one
// side has a body; the last two cases each lack one of these.
TEST(PhysicsContacts, MovingPieceCrossingATriggerEntersOnceStaysEveryStepAndLeavesOnce) {
  const Meeting cases[] = {
      {"kinematic by velocity, static trigger", BodyType::kKinematic, true, Drive::kVelocity,
       std::nullopt, true, false, 20},
      {"kinematic by step code, static trigger", BodyType::kKinematic, true, Drive::kFixedUpdate,
       std::nullopt, true, false, 20},
      {"kinematic like a tween, static trigger", BodyType::kKinematic, true, Drive::kBetweenFrames,
       std::nullopt, true, false, 20},
      {"kinematic solid, kinematic trigger", BodyType::kKinematic, false, Drive::kVelocity,
       BodyType::kKinematic, true, false, 20},
      {"solid without body, sleeping dynamic trigger", std::nullopt, false, Drive::kBetweenFrames,
       BodyType::kDynamic, true, true, 20},
      {"trigger without body, static body", std::nullopt, true, Drive::kFixedUpdate,
       BodyType::kStatic, false, false, 20},
      {"dynamic trigger by velocity, solid without body", BodyType::kDynamic, true,
       Drive::kVelocity, std::nullopt, false, false, 20},
      {"nothing carried by a body", std::nullopt, true, Drive::kBetweenFrames, std::nullopt, true,
       false, 0},
      {"two solids, neither dynamic", BodyType::kKinematic, false, Drive::kVelocity, std::nullopt,
       false, false, 0},
  };
  for (const Meeting& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // Boxes of 1 overlap while their centres are less than 1 apart: 20 of
    // the positions -2.95, -2.85, ... pass through that.
    Object& mover = s.piece("mover", {-3.05f, 0}, c.mover_body, c.mover_trigger);
    auto& walker = mover.add<Walker>();
    Object& target = s.piece("target", {0, 0}, c.target_body, c.target_trigger);
    s.step(40);  // long enough for a body at rest to fall asleep
    if (c.target_asleep) {
      ASSERT_FALSE(target.get<Rigidbody2D>()->awake());
    }
    // 5 per second over a fixed step of 0.02 s is 0.1, the same stride as the other two drives.
    if (c.drive == Drive::kVelocity) mover.get<Rigidbody2D>()->set_velocity({5, 0});
    walker.walking = c.drive == Drive::kFixedUpdate;
    for (int i = 0; i < 60; ++i) {
      if (c.drive == Drive::kBetweenFrames) mover.set_position(mover.position() + Vec2{0.1f, 0});
      s.step();
    }
    // Both sides must log the same visit, whichever of them is the trigger or carries the body.
    EXPECT_EQ(s.heard("mover", "target"), Scene::visit("mover", "target", c.steps_together));
    EXPECT_EQ(s.heard("target", "mover"), Scene::visit("target", "mover", c.steps_together));
  }
}

struct Leaving {
  const char* name;
  void (*leave)(Object& zone);
  void (*come_back)(Object& zone);  // null: gone for good
  // Whether the zone's own Journal still gets the exit. With only its collider disabled the object
  // stays active and hears it; once hidden or destroyed it does not. The visitor hears the exit in
  // all four cases.
  bool zone_hears;
};

TEST(PhysicsContacts, TriggerSwitchedOffOrRemovedWhileTouchingSaysExitOnce) {
  const Leaving cases[] = {
      {"collider disabled", [](Object& z) { z.get<BoxCollider2D>()->set_enabled(false); },
       [](Object& z) { z.get<BoxCollider2D>()->set_enabled(true); }, true},
      {"object hidden", [](Object& z) { z.set_active(false); },
       [](Object& z) { z.set_active(true); }, false},
      {"parent hidden", [](Object& z) { z.parent()->set_active(false); },
       [](Object& z) { z.parent()->set_active(true); }, false},
      {"object destroyed", [](Object& z) { z.destroy(); }, nullptr, false},
  };
  for (const Leaving& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    Object& holder = s.world.create("holder");
    Object& zone = s.piece("zone", {0, 0}, std::nullopt, true);
    // The zone is parented in every case, though only "parent hidden" makes use of it.
    zone.set_parent(&holder);
    // Half a unit apart, the two boxes overlap from the first step. The visitor brings the body
    // that the contact needs, as the zone has none.
    s.piece("visitor", {0.5f, 0}, BodyType::kKinematic, false);
    s.step(3);
    c.leave(zone);
    s.step(3);
    Log visitor = s.heard("visitor", "zone");
    // Stops the test here if nothing was heard, because back() on an empty log is undefined.
    ASSERT_FALSE(visitor.empty());
    EXPECT_EQ(visitor.back(), "visitor exit zone");
    EXPECT_EQ(std::count(visitor.begin(), visitor.end(), "visitor exit zone"), 1);
    EXPECT_EQ(s.heard("zone", "visitor").back() == "zone exit visitor", c.zone_hears);
    // A null come_back marks the destroyed zone. Going on to the next case avoids both calling the
    // null pointer and using the reference to an object that is gone.
    if (!c.come_back) {
      EXPECT_EQ(s.world.find("zone"), nullptr);
      continue;
    }
    // With the log cleared, the return must read as a new visit, with its enter and first stay in
    // one step.
    s.journal.clear();
    c.come_back(zone);
    s.step();
    EXPECT_EQ(s.heard("visitor", "zone"), (Log{"visitor enter zone", "visitor stay zone"}));
  }
}

// Eats itself on its first enter, as a piece that is used up on contact does.
struct Eater : Behaviour, ContactListener {
  void (*eat)(Object& self);
  bool eaten = false;
  explicit Eater(void (*how)(Object&)) : eat(how) {}
  void on_trigger_enter(Collider2D&) override {
    // The egg touches both A and B, so a second enter can arrive. The flag is set before eat runs,
    // so the eating and the crumb happen once, even if eat itself leads to another call.
    if (std::exchange(eaten, true)) return;
    eat(object());
    // And something new comes in its place, from inside the callback.
    Object& crumb = world().create("crumb");
    // The egg is still read here after eat, which works because destroy() only takes effect at the
    // end of the frame.
    crumb.set_position(object().position());
    crumb.add<Rigidbody2D>(BodyType::kKinematic);
    crumb.add<CircleCollider2D>(0.25f).set_trigger(true);
  }
};

struct Eating {
  const char* name;
  void (*eat)(Object& self);
  bool gone;
  Log a_hears;
  Log b_hears;
};

// The egg overlaps A and B from the first step, and A, created first, is told first. The egg then
// changes itself within its own enter, before B's turn. With destroy() alone the step runs to its
// end, so both zones get an enter and a stay, and their exit in the following step.
TEST(PhysicsContacts, BodyDestroyedInsideItsOwnEnterLeavesEveryoneConsistent) {
  const Eating cases[] = {
      {"destroyed at the end of the frame",
       [](Object& o) { o.destroy(); },
       true,
       {"A enter egg", "A stay egg", "A exit egg"},
       {"B enter egg", "B stay egg", "B exit egg"}},
      {"collider off, then destroyed",
       [](Object& o) {
         // Switching the collider off ends the contacts at once: A, which has heard the enter,
         // gets its exit without a stay, and B, not yet told of the egg, hears nothing.
         o.get<CircleCollider2D>()->set_enabled(false);
         o.destroy();
       },
       true,
       {"A enter egg", "A exit egg"},
       {}},
      {"body off, hidden, then destroyed",
       [](Object& o) {
         o.get<Rigidbody2D>()->set_enabled(false);
         o.set_active(false);
         o.destroy();
       },
       true,
       {"A enter egg", "A exit egg"},
       {}},
      {"made a static solid",
       [](Object& o) {
         // The contact carries on through the change of type, since A and B are still triggers:
         // one enter, then a stay in each of the three steps.
         o.get<Rigidbody2D>()->set_type(BodyType::kStatic);
         o.get<CircleCollider2D>()->set_trigger(false);
       },
       false,
       {"A enter egg", "A stay egg", "A stay egg", "A stay egg"},
       {"B enter egg", "B stay egg", "B stay egg", "B stay egg"}},
  };
  for (const Eating& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // At -0.3 and 0.3 both boxes cover the origin, so the egg of radius 0.5 and the crumb left in
    // its place touch both of them.
    s.piece("A", {-0.3f, 0}, std::nullopt, true);
    s.piece("B", {0.3f, 0}, std::nullopt, true);
    Object& egg = s.world.create("egg");
    egg.add<Rigidbody2D>().set_gravity_scale(0);
    egg.add<CircleCollider2D>(0.5f).set_trigger(true);
    egg.add<Eater>(c.eat);
    egg.add<Journal>(s.journal);
    s.step(3);
    EXPECT_EQ(s.world.find("egg", true) == nullptr, c.gone);
    EXPECT_EQ(s.heard("A", "egg"), c.a_hears);
    EXPECT_EQ(s.heard("B", "egg"), c.b_hears);
    // What the callback made takes part from the next step on.
    EXPECT_EQ(s.heard("A", "crumb").front(), "A enter crumb");
  }
}

TEST(PhysicsContacts, BodyOnAParentHearsWhatItsChildsColliderTouches) {
  Scene s;
  s.piece("zone", {0, 0}, std::nullopt, true);
  Object& cart = s.world.create("cart");
  cart.set_position({0, 2});
  cart.add<Rigidbody2D>(BodyType::kKinematic);
  cart.add<Journal>(s.journal);
  Object& wheel = s.world.create("wheel", &cart);
  // The wheel ends up at (0, 2) + (0, -2) = (0, 0), inside the zone, while the cart carrying the
  // body stays 2 above it and has no collider of its own.
  wheel.set_local_position({0, -2});
  auto& outline = wheel.add<CircleCollider2D>(0.25f);
  wheel.add<Journal>(s.journal);
  s.step();
  // The zone is told of the wheel, whose collider touches it, and not of the cart. On the other
  // side the collider's object hears the call first and the body's object after it.
  EXPECT_EQ(s.journal, (Log{"zone enter wheel", "wheel enter zone", "cart enter zone",
                            "zone stay wheel", "wheel stay zone", "cart stay zone"}));
  EXPECT_EQ(outline.attached_body(), cart.get<Rigidbody2D>());
}

TEST(PhysicsContacts, CallsComeExitsFirstThenEntersThenStaysEachByCreationOrder) {
  Scene s;
  Object& zone = s.piece("Z", {0, 0}, std::nullopt, true);
  // The zone now reaches from -2 to 2, room for pieces at -1.5, 0 and 1.5 that do not touch each
  // other.
  zone.get<BoxCollider2D>()->set_size({4, 1});
  std::vector<Object*> p;
  float parked = 10;  // apart, out of the zone
  for (const char* name : {"p1", "p2", "p3", "p4"}) {
    // The pieces park at 13, 16, 19 and 22, too far apart to meet. Their colliders are switched
    // off so that the loop below can choose the order in which they join.
    p.push_back(&s.piece(name, {parked += 3, 0}, BodyType::kKinematic, true));
    p.back()->get<BoxCollider2D>()->set_enabled(false);
  }
  // They join the physics newest first; the calls still come by creation.
  for (int i = 3; i >= 0; --i) p[i]->get<BoxCollider2D>()->set_enabled(true);
  // The first step lets p1 and p3 in. Once the log is cleared, the second step holds all three
  // kinds of call: p1 leaves, p2 and p4 enter, and p3 merely stays.
  p[0]->set_position({-1.5f, 0});
  p[2]->set_position({0, 0});
  s.step();
  s.journal.clear();
  p[0]->set_position({10, 0});
  p[1]->set_position({-1.5f, 0});
  p[3]->set_position({1.5f, 0});
  s.step();
  // The whole log is compared, so a stray contact between two pieces would fail the test as well.
  // p3 has been inside longer than p2, yet its stay comes after p2's, and Z, the oldest, comes
  // first in each pair.
  EXPECT_EQ(s.journal,
            (Log{"Z exit p1", "p1 exit Z", "Z enter p2", "p2 enter Z", "Z enter p4", "p4 enter Z",
                 "Z stay p2", "p2 stay Z", "Z stay p3", "p3 stay Z", "Z stay p4", "p4 stay Z"}));
}

// Keeps what the solid calls said.
struct Impacts : Behaviour, ContactListener {
  // Copies are kept, so the details of an impact can be checked after the callback has returned.
  std::vector<Collision2D> hits;
  int touches = 0, parts = 0;
  void on_collision_enter(const Collision2D& c) override { hits.push_back(c); }
  void on_collision_stay(const Collision2D&) override { ++touches; }
  void on_collision_exit(const Collision2D&) override { ++parts; }
};

TEST(PhysicsContacts, FallingBallHitsTheGroundFromAboveAndPartsWhenLifted) {
  Scene s;
  Object& ground = s.world.create("ground");
  ground.set_position({0, -0.5f});
  ground.add<BoxCollider2D>(Vec2{10, 1});
  auto& below = ground.add<Impacts>();
  Object& ball = s.world.create("ball");
  ball.set_position({0, 2});
  ball.add<Rigidbody2D>();
  ball.add<CircleCollider2D>(0.5f);
  auto& above = ball.add<Impacts>();
  // The ball's centre falls from 2 to 0.5, which takes about 0.55 s or 28 steps. The other 47 or
  // so of the 75 are spent resting, hence more than 40 stays.
  s.step(75);
  ASSERT_EQ(above.hits.size(), 1u);
  ASSERT_EQ(below.hits.size(), 1u);
  const Collision2D& hit = above.hits[0];
  EXPECT_EQ(&hit.other(), &ground);
  // The ground is a collider without a Rigidbody2D, so there is no body to report.
  EXPECT_EQ(hit.other_body(), nullptr);
  EXPECT_NEAR(hit.normal.x, 0, 1e-4);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4);  // from the ground into the ball
  EXPECT_NEAR(hit.point.y, 0, 0.05);
  // It fell 1.5 before touching: about 5.4 per second, downward.
  EXPECT_NEAR(hit.relative_velocity.y, -5.4, 0.3);
  // The ground sees the same impact from its side, with the normal and the relative velocity
  // reversed.
  EXPECT_NEAR(below.hits[0].normal.y, -1, 1e-4);
  EXPECT_NEAR(below.hits[0].relative_velocity.y, 5.4, 0.3);
  EXPECT_GT(above.touches, 40);
  EXPECT_EQ(above.parts, 0);
  ball.set_position({0, 5});
  s.step();
  EXPECT_EQ(above.parts, 1);
  EXPECT_EQ(below.parts, 1);
}

TEST(PhysicsContacts, LayersThatDoNotCollideNeitherTouchNorTrigger) {
  Scene s;
  // Only the pair 3 and 4 is switched off. The ghost on layer 3 therefore ignores the ground and
  // the zone on layer 4, while the ball on layer 5 still meets both and shows that they work.
  s.physics.set_layers_collide(3, 4, false);
  Object& ground = s.piece("ground", {0, -0.5f}, std::nullopt, false);
  ground.get<BoxCollider2D>()->set_size({10, 1});
  ground.set_layer(4);
  s.piece("zone", {0, 1}, std::nullopt, true).set_layer(4);
  Object& ghost = s.piece("ghost", {-1, 2}, BodyType::kDynamic, false);
  // piece() turns gravity off, so the two falling boxes need it turned back on.
  ghost.get<Rigidbody2D>()->set_gravity_scale(1);
  ghost.set_layer(3);
  Object& ball = s.piece("ball", {1, 2}, BodyType::kDynamic, false);
  ball.get<Rigidbody2D>()->set_gravity_scale(1);
  ball.set_layer(5);
  // Two seconds of free fall cover nearly 20 units, which puts the ghost far below -5, while the
  // ball comes to rest on the ground with its centre at 0.5.
  s.step(100);
  EXPECT_LT(ghost.position().y, -5);
  EXPECT_NEAR(ball.position().y, 0.5, 0.05);
  EXPECT_TRUE(s.heard("ghost", "zone").empty());
  EXPECT_TRUE(s.heard("ghost", "ground").empty());
  EXPECT_EQ(s.heard("ball", "zone").front(), "ball enter zone");
  EXPECT_EQ(s.heard("ball", "ground").front(), "ball hit ground");
}

}  // namespace
