// The camera's mapping between screen pixels (y down) and world units (y up).
#include <gtest/gtest.h>

#include <vector>

#include "render_fixture.h"

namespace {

using eng::Camera;
using eng::Vec2;
using render_test::Screen;

void expect_near(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4) << what;
}

TEST(Camera, MapsTheScreenOntoTenUnitsOfHeight) {
  Screen screen;
  const Camera& cam = *screen.camera;
  struct Case {
    const char* what;
    Vec2 px, world;
  };
  // Ten units over 1920 pixels make 192 pixels a unit, so half the width is 540 / 192 = 2.8125.
  // The last case is 192 pixels right of the centre and 192 above it.
  const std::vector<Case> cases{
      {"centre", {540, 960}, {0, 0}},
      {"top edge", {540, 0}, {0, 5}},
      {"bottom edge", {540, 1920}, {0, -5}},
      {"left side", {0, 960}, {-2.8125f, 0}},
      {"right side", {1080, 960}, {2.8125f, 0}},
      {"top left corner", {0, 0}, {-2.8125f, 5}},
      {"one unit right and up", {732, 768}, {1, 1}},
  };
  for (const Case& c : cases) {
    // Each row is checked in both directions, so the two mappings have to be inverses.
    expect_near(cam.screen_to_world(c.px), c.world, c.what);
    expect_near(cam.world_to_screen(c.world), c.px, c.what);
  }
}

TEST(Camera, FollowsItsObjectAndItsSize) {
  Screen screen;
  Camera& cam = *screen.camera;
  cam.object().set_position({3, -2});
  expect_near(cam.screen_to_world({540, 960}), {3, -2}, "moved centre");
  expect_near(cam.screen_to_world({540, 0}), {3, 3}, "moved top");
  cam.half_height = 10;
  // Twenty units of height make 96 pixels a unit: the right edge is 540 / 96 = 5.625 from the
  // centre, and the top is -2 + 10 = 8.
  expect_near(cam.screen_to_world({1080, 0}), {3 + 5.625f, 8}, "zoomed out corner");
  for (Vec2 px : {Vec2{0, 0}, Vec2{123.5f, 1777}, Vec2{1080, 1920}})
    expect_near(cam.world_to_screen(cam.screen_to_world(px)), px, "round trip");
}

TEST(Camera, MainIsTheFirstActiveSwitchedOnCamera) {
  Screen screen;
  Camera& first = *screen.camera;
  Camera& second = screen.world.create("Second").add<Camera>();
  EXPECT_EQ(Camera::main(screen.world), &first);
  first.set_enabled(false);
  EXPECT_EQ(Camera::main(screen.world), &second);
  // The first camera is switched on again so that only its inactive object can rule it out.
  first.set_enabled(true);
  first.object().set_active(false);
  EXPECT_EQ(Camera::main(screen.world), &second);
  second.object().set_active(false);
  // With no usable camera the result is null, so callers have to allow for it.
  EXPECT_EQ(Camera::main(screen.world), nullptr);
}

}  // namespace
