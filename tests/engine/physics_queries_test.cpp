// Point and line queries: what a tap picks up and what a ground check sees.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::BoxCollider2D;
using eng::CircleCollider2D;
using eng::Collider2D;
using eng::layer_bit;
using eng::Object;
using eng::Physics2D;
using eng::Rigidbody2D;
using eng::Vec2;
using eng::World;

struct Scene {
  World world;
  Physics2D& physics = world.add_service<Physics2D>();

  Object& wall(const char* name, Vec2 at, int layer, bool trigger = false) {
    Object& o = world.create(name);
    o.set_position(at);
    o.set_layer(layer);
    o.add<BoxCollider2D>().set_trigger(trigger);
    return o;
  }
};

struct Probe {
  Vec2 p;
  bool inside;
};

TEST(PhysicsQueries, PointOverlapFollowsTheTurnedOutlineNotItsBoundingBox) {
  Scene s;
  // A 2x2 box turned 45 degrees: a diamond with corners 1.414 from the centre.
  Object& card = s.world.create("card");
  card.set_position({1, 1});
  card.set_rotation(45);
  auto& outline = card.add<BoxCollider2D>(Vec2{2, 2});
  s.world.frame(World::kHeadlessFrame);
  const Probe probes[] = {
      {{1, 1}, true},         {{2.40f, 1}, true},       // just inside the right corner
      {{2.43f, 1}, false},                              // just past it
      {{1, 2.40f}, true},     {{1, 2.43f}, false},      // the top corner
      {{1.9f, 1.9f}, false},                            // inside the bounding box only
      {{1.69f, 1.69f}, true}, {{1.72f, 1.72f}, false},  // either side of an edge
  };
  for (const Probe& c : probes) {
    SCOPED_TRACE(std::to_string(c.p.x) + ", " + std::to_string(c.p.y));
    EXPECT_EQ(s.physics.overlap_point(c.p) == &outline, c.inside);
    EXPECT_EQ(outline.overlap_point(c.p), c.inside);
  }
  // Where the card is now, not where the last step left it.
  card.set_position({-5, 0});
  EXPECT_EQ(s.physics.overlap_point({1, 1}), nullptr);
  EXPECT_EQ(s.physics.overlap_point({-5, 0}), &outline);
}

TEST(PhysicsQueries, PointOverlapPicksTheNewestAndSkipsHiddenDisabledAndMaskedOut) {
  Scene s;
  Object& under = s.wall("under", {0, 0}, 0);
  Object& middle = s.wall("middle", {0.2f, 0}, 1, true);
  Object& top = s.wall("top", {0.4f, 0}, 2);
  s.world.frame(World::kHeadlessFrame);
  const Vec2 p{0.3f, 0};
  EXPECT_EQ(&s.physics.overlap_point(p)->object(), &top);
  EXPECT_EQ(s.physics.overlap_point_all(p).size(), 3u);
  EXPECT_EQ(&s.physics.overlap_point(p, layer_bit(0) | layer_bit(1))->object(), &middle);
  top.set_active(false);
  middle.get<BoxCollider2D>()->set_enabled(false);
  EXPECT_EQ(&s.physics.overlap_point(p)->object(), &under);
  EXPECT_EQ(s.physics.overlap_point(p, layer_bit(2)), nullptr);
}

struct Cast {
  const char* name;
  Vec2 from, to;
  uint32_t layers;
  bool triggers;
  const char* hit;  // null: nothing
  float distance;
};

TEST(PhysicsQueries, LineCastFindsTheNearestSolidOnTheLayersAsked) {
  Scene s;
  constexpr int kBlock = 8;
  // Along y = 0 from the left: a trigger, a piece on another layer, then two
  // blocks; their left faces at x = 1.5, 3.5, 5.5 and 7.5.
  s.wall("zone", {2, 0}, kBlock, true);
  s.wall("other", {4, 0}, 3);
  s.wall("near", {6, 0}, kBlock);
  s.wall("far", {8, 0}, kBlock);
  s.world.frame(World::kHeadlessFrame);
  const Cast cases[] = {
      {"blocks only", {0, 0}, {10, 0}, layer_bit(kBlock), false, "near", 5.5f},
      {"any layer", {0, 0}, {10, 0}, eng::kAllLayers, false, "other", 3.5f},
      {"triggers asked for", {0, 0}, {10, 0}, layer_bit(kBlock), true, "zone", 1.5f},
      {"stops short", {0, 0}, {5, 0}, layer_bit(kBlock), false, nullptr, 0},
      {"from the right", {10, 0}, {0, 0}, layer_bit(kBlock), false, "far", 1.5f},
      {"starting inside", {6, 0.2f}, {6, -3}, layer_bit(kBlock), false, "near", 0},
      {"passing above", {0, 0.6f}, {10, 0.6f}, eng::kAllLayers, true, nullptr, 0},
  };
  for (const Cast& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = s.physics.line_cast(c.from, c.to, c.layers, c.triggers);
    ASSERT_EQ(hit.has_value(), c.hit != nullptr);
    if (!hit) continue;
    EXPECT_EQ(hit->collider->object().name(), c.hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4);
    // Every face hit here is square to the line.
    const Vec2 back = (c.from - c.to) / (c.from - c.to).length();
    EXPECT_NEAR(hit->normal.x, back.x, 1e-4);
    EXPECT_NEAR(hit->normal.y, back.y, 1e-4);
  }
}

TEST(PhysicsQueries, GroundCheckSeesTheFloorUnderAFallingBodyOnlyWhenLanded) {
  // As a runner checks its feet each step: a short line down from its side.
  Scene s;
  constexpr int kGround = 9;
  s.wall("ground", {0, -0.5f}, kGround).get<BoxCollider2D>()->set_size({10, 1});
  Object& runner = s.world.create("runner");
  runner.set_position({0, 3});
  runner.add<Rigidbody2D>();
  runner.add<CircleCollider2D>(0.5f);
  int in_air = 0, grounded = 0;
  for (int i = 0; i < 60; ++i) {
    s.world.frame(World::kFixedStep);
    const Vec2 at = runner.position();
    // The line starts inside the runner's own circle, which is not on the layer.
    const bool hit =
        s.physics.line_cast(at - Vec2{0.3f, 0}, at - Vec2{0, 0.6f}, layer_bit(kGround)).has_value();
    EXPECT_EQ(hit, at.y <= 0.6f) << at.y;
    (hit ? grounded : in_air)++;
  }
  EXPECT_GT(in_air, 20);
  EXPECT_GT(grounded, 20);
}

}  // namespace
