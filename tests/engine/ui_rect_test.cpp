// Rectangles against their parents, and screen points in and out of them.
#include <gtest/gtest.h>

#include "engine/ui/ui_rect.h"
#include "tests/engine/ui_scene.h"

namespace {

using namespace uitest;
using eng::UiRect;

void expect_box(const eng::ScreenBox& box, float x, float y, float w, float h) {
  EXPECT_NEAR(box.dst.x, x, 1e-3);
  EXPECT_NEAR(box.dst.y, y, 1e-3);
  EXPECT_NEAR(box.dst.w, w, 1e-3);
  EXPECT_NEAR(box.dst.h, h, 1e-3);
}

void expect_near(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST(UiRect, AnchorsPivotAndSizePlaceTheRectangleOnTheScreen) {
  struct Case {
    const char* name;
    Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
    float x, y, w, h;  // on the screen, y down
  };
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, 440, 910, 200, 100},
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 10, 1850, 100, 50},
      {"top right, pivot on its corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {100, 50},
       970,
       10,
       100,
       50},
      {"stretched with margins",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-100, -200},
       50,
       100,
       980,
       1720},
      {"a bar along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, -30}, {0, 120}, 0, 30, 1080, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    UiRect& r = s.world.create("r", &s.canvas).add<UiRect>();
    r.set_pivot(c.pivot);
    r.set_anchors(c.anchor_min, c.anchor_max);
    r.set_size_delta(c.size_delta);
    r.set_anchored_position(c.anchored);
    expect_box(r.screen_box(r.rect()), c.x, c.y, c.w, c.h);
    expect_near(r.anchored_position(), c.anchored);
  }
}

TEST(UiRect, ChildrenStayAgainstTheirAnchorsWhenTheParentChanges) {
  UiScene s;
  Object& panel = s.element("panel", {540, 960}, {400, 400});
  UiRect& p = *panel.get<UiRect>();
  UiRect& corner = s.world.create("corner", &panel).add<UiRect>();
  corner.set_anchors({1, 1}, {1, 1});
  corner.set_pivot({1, 1});
  corner.set_size({50, 50});
  corner.set_anchored_position({-5, -5});
  UiRect& fill = s.world.create("fill", &panel).add<UiRect>();
  fill.set_anchors({0, 0}, {1, 1});
  fill.set_size_delta({-20, -20});
  UiRect& inner = s.world.create("inner", &fill.object()).add<UiRect>();
  inner.set_anchors({0, 0}, {0, 0});
  inner.set_pivot({0, 0});
  inner.set_size({10, 10});

  p.set_size({600, 200});  // now x 240..840, y 860..1060 on the screen
  expect_box(corner.screen_box(corner.rect()), 785, 865, 50, 50);
  expect_box(fill.screen_box(fill.rect()), 250, 870, 580, 180);
  expect_box(inner.screen_box(inner.rect()), 250, 1040, 10, 10);

  p.set_pivot({0, 0});  // the panel keeps its anchored place, so its corner moves
  expect_box(p.screen_box(p.rect()), 540, 760, 600, 200);
  expect_box(corner.screen_box(corner.rect()), 1085, 765, 50, 50);
}

TEST(UiRect, MovingTheObjectMovesTheAnchoredPosition) {
  // Tweens and drags move objects; the rectangle reads where they put it.
  UiScene s;
  UiRect& r = s.world.create("r", &s.canvas).add<UiRect>();
  r.set_anchors({0, 0}, {0, 0});
  r.object().set_local_position({-440, -860});  // relative to the canvas centre
  expect_near(r.anchored_position(), {100, 100});
  expect_near(r.screen_center(), {100, 1820});
}

TEST(UiRect, ScreenPointsGoThroughTurnedAndScaledParents) {
  UiScene s;
  Object& parent = s.element("parent", {540, 960}, {100, 100});
  parent.set_local_rotation(90);
  parent.set_local_scale({2, 2});
  UiRect& child = s.world.create("child", &parent).add<UiRect>();
  child.set_size({40, 20});
  child.set_anchored_position({50, 0});
  // 50 to the right, doubled and turned a quarter counter-clockwise: 100 up.
  expect_near(child.screen_center(), {540, 860});
  const eng::ScreenBox box = child.screen_box(child.rect());
  expect_box(box, 500, 840, 80, 40);
  EXPECT_FLOAT_EQ(box.angle, -90);

  const auto local = child.screen_to_local({540, 860 - 30});  // 30 px higher on screen
  ASSERT_TRUE(local.has_value());
  expect_near(*local, {15, 0});  // along the child's own x, at half scale
  expect_near(child.local_to_screen(*local), {540, 830});
  // Its 40 x 20, doubled, stands upright on the screen: 40 wide, 80 tall.
  EXPECT_TRUE(child.contains_screen_point({540 + 10, 860 - 35}));
  EXPECT_FALSE(child.contains_screen_point({540 + 35, 860 - 10}));

  parent.set_local_scale({0, 2});
  EXPECT_FALSE(child.screen_to_local({540, 860}).has_value());
  EXPECT_FALSE(child.contains_screen_point({540, 860}));
}

TEST(UiRect, NegativeScaleFlipsWhatIsDrawn) {
  UiScene s;
  UiRect& r = *s.element("r", {540, 960}, {100, 50}).get<UiRect>();
  r.object().set_local_scale({-1, 1});
  const eng::ScreenBox box = r.screen_box(r.rect());
  EXPECT_TRUE(box.flip_x);
  EXPECT_FALSE(box.flip_y);
  expect_box(box, 490, 935, 100, 50);
}

// The game's drag handle: the difference of the previous and the current
// pointer as local points of its rectangle moves its anchored position.
struct Handle : eng::Behaviour, eng::DragHandler {
  void on_drag(const PointerEvent& e) override {
    UiRect& r = *object().get<UiRect>();
    const auto a = r.screen_to_local(e.position - e.delta);
    const auto b = r.screen_to_local(e.position);
    if (a && b) r.set_anchored_position(r.anchored_position() + (*b - *a));
  }
};

TEST(UiRect, ADragHandleFollowsTheFingerInsideAScaledParent) {
  UiScene s;
  Object& board = s.element("board", {540, 960}, {800, 800});
  board.set_local_scale({2, 2});
  Object& handle = s.element("handle", {540, 960}, {50, 50}, &board);
  handle.add<Handle>();
  s.drag({540, 960}, {700, 800}, 8);
  expect_near(handle.get<UiRect>()->screen_center(), {700, 800});
  expect_near(handle.get<UiRect>()->anchored_position(), {80, 80});  // in the board's units
}

}  // namespace
