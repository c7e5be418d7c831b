// Bodies as the stages use them: piles that must settle, pieces held on an
// axis, pieces that hang until dropped, and outlines that follow their
// object's parent and scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::BodyType;
using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Freeze;
using eng::Object;
using eng::Physics2D;
using eng::Rigidbody2D;
using eng::Vec2;
using eng::World;

struct Scene {
  World world;
  Physics2D& physics = world.add_service<Physics2D>();

  // The floor's top is y = 0.
  Object& ground(float angle = 0) {
    Object& g = world.create("ground");
    g.set_position(eng::rotate({0, -0.5f}, angle));
    g.set_rotation(angle);
    g.add<BoxCollider2D>(Vec2{40, 1});
    return g;
  }
  Object& box(Vec2 at, Vec2 size = {1, 1}) {
    Object& o = world.create("box");
    o.set_position(at);
    o.add<Rigidbody2D>();
    o.add<BoxCollider2D>(size);
    return o;
  }
  void seconds(double t) {
    for (int i = 0; i < static_cast<int>(t / World::kFixedStep + 0.5); ++i)
      world.frame(World::kFixedStep);
  }
};

TEST(PhysicsBodies, StackOfBoxesSettlesOnTheGroundAndFallsAsleep) {
  Scene s;
  s.ground();
  std::vector<Object*> stack;
  for (int i = 0; i < 6; ++i) stack.push_back(&s.box({0, 0.55f + 1.05f * i}));
  s.seconds(6);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Object& o = *stack[i];
    EXPECT_FALSE(o.get<Rigidbody2D>()->awake());
    EXPECT_NEAR(o.position().x, 0, 0.02);
    // Each resting contact keeps Box2D's polygon skin, about 0.01 a level.
    EXPECT_NEAR(o.position().y, 0.5 + i, 0.015 * (i + 1));
    EXPECT_NEAR(o.rotation(), 0, 0.5);
    EXPECT_EQ(o.get<Rigidbody2D>()->velocity(), Vec2{});
  }
}

struct Held {
  const char* name;
  Freeze freeze;
  bool keeps_x;
  bool keeps_rotation;
};

TEST(PhysicsBodies, FrozenAxesHoldWhileTheBodyRestsOnASlope) {
  // On a 30 degree slope a free box slides down and a round-cornered one tips.
  const Held cases[] = {
      {"x and rotation", {.x = true, .rotation = true}, true, true},
      {"rotation only", {.rotation = true}, false, true},
      {"x only", {.x = true}, true, false},
      {"nothing", {}, false, false},
  };
  for (const Held& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.ground(30);
    Object& piece = s.box({0, 2}, {1, 0.4f});
    piece.set_rotation(-20);
    piece.get<Rigidbody2D>()->set_constraints(c.freeze);
    s.seconds(1.5);
    EXPECT_LT(piece.position().y, 1.5);  // it fell onto the slope
    EXPECT_EQ(piece.position().x == 0, c.keeps_x);
    EXPECT_EQ(piece.rotation() == -20, c.keeps_rotation);
    if (c.keeps_x) {
      EXPECT_EQ(piece.get<Rigidbody2D>()->velocity().x, 0);
    }
  }
}

// Drives its body at a fixed speed every step, as the stages' movers do.
struct Driver : eng::Behaviour {
  Vec2 speed;
  void fixed_update() override { object().get<Rigidbody2D>()->set_velocity(speed); }
};

TEST(PhysicsBodies, FrozenXHoldsLikeAWallAgainstAHeavyPieceDrivenIntoIt) {
  Scene s;
  s.ground();
  Object& post = s.box({0, 0.5f});
  post.get<Rigidbody2D>()->set_constraints({.x = true, .rotation = true});
  Object& runner = s.box({-3, 0.5f});
  runner.get<Rigidbody2D>()->set_mass(10);
  runner.add<Driver>().speed = {8, 0};
  float deepest = -3;
  for (int i = 0; i < 50; ++i) {
    s.seconds(World::kFixedStep);
    deepest = std::max(deepest, runner.position().x);
  }
  EXPECT_EQ(post.position().x, 0);
  // Two moving bodies may overlap for the one step in which they meet (by the
  // 0.16 the runner covers per step); it never gets through and ends outside.
  EXPECT_LT(deepest, -0.8);
  EXPECT_LT(runner.position().x, -0.99);
}

TEST(PhysicsBodies, FrozenYKeepsTheHeightWhileCodeAndVelocityMoveItSideways) {
  Scene s;
  Object& egg = s.box({3, 1.5f});
  auto& body = *egg.get<Rigidbody2D>();
  body.set_constraints({.y = true});
  body.set_velocity({-1, 0});
  s.seconds(1);
  EXPECT_EQ(egg.position().y, 1.5f);
  EXPECT_NEAR(egg.position().x, 2, 0.01);
  // Code moving the frozen axis itself is obeyed, and held there.
  egg.set_position({2, 0.71f});
  s.seconds(0.5);
  EXPECT_EQ(egg.position().y, 0.71f);
}

TEST(PhysicsBodies, HangingTriggerDroppedAsSolidLandsOnThePile) {
  Scene s;
  s.ground();
  s.box({0, 0.5f});
  Object& piece = s.box({0, 4});
  auto& body = *piece.get<Rigidbody2D>();
  auto& outline = *piece.get<BoxCollider2D>();
  body.set_type(BodyType::kKinematic);
  outline.set_trigger(true);
  // Hanging: it follows the finger and passes through the pile.
  for (float y : {3.0f, 2.0f, 1.2f, 3.0f}) {
    piece.set_position({0.2f, y});
    s.seconds(0.1);
    EXPECT_EQ(piece.position(), (Vec2{0.2f, y}));
  }
  body.set_type(BodyType::kDynamic);
  outline.set_trigger(false);
  s.seconds(3);
  EXPECT_NEAR(piece.position().y, 1.5, 0.03);
  // Made static, it stays where it is whatever pushes it.
  body.set_type(BodyType::kStatic);
  s.box({0.2f, 2.6f}).get<Rigidbody2D>()->set_mass(50);
  s.seconds(2);
  EXPECT_NEAR(piece.position().y, 1.5, 0.03);
}

struct Outline {
  const char* name;
  Vec2 scale;
  bool on_child;
  float rests_at;  // the body's height once settled
};

TEST(PhysicsBodies, OutlineFollowsScaleAndAParentsBody) {
  const Outline cases[] = {
      {"own collider", {1, 1}, false, 0.5f},
      {"own collider, scaled", {2, 3}, false, 1.5f},
      {"mirrored", {-1, 1}, false, 0.5f},
      {"child's collider, 1 below the body", {1, 1}, true, 1.5f},
      {"child's collider, body scaled", {2, 2}, true, 3.0f},
  };
  for (const Outline& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.ground();
    Object& piece = s.world.create("piece");
    piece.set_position({0, 6});
    piece.set_local_scale(c.scale);
    auto& body = piece.add<Rigidbody2D>();
    Object* holder = &piece;
    if (c.on_child) {
      holder = &s.world.create("part", &piece);
      holder->set_local_position({0, -1});
    }
    auto& outline = holder->add<BoxCollider2D>();
    s.seconds(3);
    EXPECT_EQ(outline.attached_body(), &body);
    EXPECT_NEAR(piece.position().y, c.rests_at, 0.03);
    EXPECT_NEAR(outline.bounds().min.y, 0, 0.03);
  }
}

struct Push {
  const char* name;
  float mass;
  Vec2 size;
  bool impulse;
  Vec2 amount;
  Vec2 velocity;  // after one step
};

TEST(PhysicsBodies, ForcesAndImpulsesAnswerToTheMassNotTheSize) {
  const Push cases[] = {
      {"impulse, mass 1", 1, {1, 1}, true, {2, 0}, {2, 0}},
      {"impulse, mass 4", 4, {1, 1}, true, {2, 0}, {0.5f, 0}},
      {"impulse, mass 4, big box", 4, {5, 3}, true, {2, 0}, {0.5f, 0}},
      {"force for one step, mass 2", 2, {1, 1}, false, {0, 100}, {0, 1}},
  };
  for (const Push& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    Object& o = s.box({0, 0}, c.size);
    auto& body = *o.get<Rigidbody2D>();
    body.set_gravity_scale(0);
    body.set_mass(c.mass);
    s.seconds(World::kFixedStep);
    if (c.impulse) body.add_impulse(c.amount);
    if (!c.impulse) body.add_force(c.amount);
    s.seconds(World::kFixedStep);
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-4);
  }
}

TEST(PhysicsBodies, GravityScaleAndSettingsMadeBeforeJoiningApply) {
  Scene s;
  Object& o = s.world.create("floater");
  auto& body = o.add<Rigidbody2D>();
  body.set_gravity_scale(0.5f);
  body.set_velocity({1, 0});
  o.add<CircleCollider2D>();
  s.seconds(1);
  // Half of gravity for 1 s from rest: 2.45 down, sideways 1 per second.
  EXPECT_NEAR(o.position().y, -0.5 * 4.905, 0.06);
  EXPECT_NEAR(o.position().x, 1, 1e-3);
  EXPECT_NEAR(body.velocity().y, -4.905, 1e-3);
}

}  // namespace
