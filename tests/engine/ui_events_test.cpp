// Which element a touch reaches, and the order of the events it gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_raycast.h"
#include "tests/engine/ui_scene.h"

namespace {

using namespace uitest;

// Feeds taps and drags into small scenes and compares the journal of handler calls with the exact
// order expected. Elements are stacked by canvas order, then by their place in the tree, and an
// event climbs from the element hit to the nearest parent that handles it. Handlers write entries
// such as "card.down" into the journal of the scene, and take() hands them over and leaves it
// empty for the next step. A press can end as a click or turn into a drag, which may finish with a
// drop on whatever lies under the pointer.
TEST(UiEvents, TheTopmostElementTakesTheTap) {
  UiScene s;
  s.element("back", {540, 960}, {1080, 1920}).add<Clicks>(&s.journal);
  Object& a = s.element("a", {300, 300}, {200, 200});  // x 200..400
  a.add<Clicks>(&s.journal);
  s.element("b", {400, 300}, {200, 200}).add<Clicks>(&s.journal);  // x 300..500, over a
  s.element("a_child", {230, 300}, {40, 40}, &a).add<Clicks>(&s.journal);
  const std::pair<Vec2, std::string> taps[] = {
      {{260, 300}, "a.click"},        // a alone
      {{350, 300}, "b.click"},        // the later sibling is on top
      {{230, 300}, "a_child.click"},  // a child is over its parent
      {{900, 1500}, "back.click"},
  };
  for (const auto& [at, who] : taps) {
    s.tap(at);
    EXPECT_EQ(s.take(), Journal{who}) << at.x << "," << at.y;
  }
}

TEST(UiEvents, AnEventGoesToTheNearestParentThatTakesIt) {
  UiScene s;
  Object& button = s.element("button", {540, 960}, {300, 100});
  button.add<Clicks>(&s.journal);
  // The label is what the tap hits, being on top, and having no click handler it passes the event
  // up to the button.
  s.element("label", {540, 960}, {200, 50}, &button);  // draws, takes nothing itself
  s.tap({540, 960});
  EXPECT_EQ(s.take(), Journal{"button.click"});
}

TEST(UiEvents, WhatTouchesCannotHitLetsThemThrough) {
  struct Case {
    const char* name;
    std::function<void(Object& panel, Object& top)> change;
    const char* expected;
  };
  // The first row is the control: with no change the top element gets the click, so each
  // "bottom.click" below is due to its own change.
  const Case cases[] = {
      {"nothing changed", [](Object&, Object&) {}, "top.click"},
      {"hidden", [](Object&, Object& top) { top.set_active(false); }, "bottom.click"},
      {"hidden parent", [](Object& panel, Object&) { panel.set_active(false); }, "bottom.click"},
      {"picture switched off",
       [](Object&, Object& top) { top.get<eng::UiImage>()->set_enabled(false); }, "bottom.click"},
      {"no raycast target",
       [](Object&, Object& top) { top.get<eng::UiImage>()->raycast_target = false; },
       "bottom.click"},
      {"group lets touches through",
       [](Object& panel, Object&) { panel.add<eng::CanvasGroup>().blocks_raycasts = false; },
       "bottom.click"},
      {"switched-off group blocks nothing",
       [](Object& panel, Object&) {
         auto& g = panel.add<eng::CanvasGroup>();
         g.blocks_raycasts = false;
         // A disabled group has no say, so its blocks_raycasts of false is ignored and the top
         // element is hit again.
         g.set_enabled(false);
       },
       "top.click"},
      {"invisible but there",
       [](Object& panel, Object&) { panel.add<eng::CanvasGroup>().alpha = 0; }, "top.click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    s.element("bottom", {540, 960}, {400, 400}).add<Clicks>(&s.journal);
    Object& panel = s.element("panel", {540, 960}, {10, 10});  // far smaller than its child
    // Otherwise the panel, lying over the bottom element at the tapped point, would catch the tap
    // in the rows that hide its child.
    panel.get<eng::UiImage>()->raycast_target = false;
    Object& top = s.element("top", {540, 960}, {200, 200}, &panel);
    top.add<Clicks>(&s.journal);
    c.change(panel, top);
    s.tap({540, 960});
    EXPECT_EQ(s.take(), Journal{c.expected});
  }
}

TEST(UiEvents, CanvasesStackBySortOrder) {
  UiScene s;  // its own canvas is unused here
  // The higher canvas is made first, so winning the tap shows that sort_order counts and not the
  // order of creation.
  Object& high = eng::make_canvas(s.world, "high", 5);
  Object& low = eng::make_canvas(s.world, "low", 0);
  s.element("on_high", {540, 960}, {100, 100}, &high).add<Clicks>(&s.journal);
  s.element("on_low", {540, 960}, {100, 100}, &low).add<Clicks>(&s.journal);
  s.tap({540, 960});
  EXPECT_EQ(s.take(), Journal{"on_high.click"});
  // -1 is below the other canvas's 0, so the next tap finds the stack turned over.
  high.get<eng::Canvas>()->sort_order = -1;
  s.tap({540, 960});
  EXPECT_EQ(s.take(), Journal{"on_low.click"});
  // Both elements cover y 910 to 1010, so at y 800 there is nothing to hit and the result is null.
  EXPECT_EQ(eng::raycast_ui(s.world, {540, 800}), nullptr);
}

TEST(UiEvents, ADragThatBeganTakesNoClick) {
  struct Case {
    const char* name;
    Vec2 to;
    Journal expected;
  };
  // Six pixels in all stay a click. Thirty pixels in three steps give three drags with begin_drag
  // ahead of them, and up comes before end_drag with no click at all.
  const Case cases[] = {
      {"a wobble under the threshold", {506, 500}, {"card.down", "card.up", "card.click"}},
      {"a drag",
       {530, 500},
       {"card.down", "card.begin_drag", "card.drag", "card.drag", "card.drag", "card.up",
        "card.end_drag"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScene s;
    Object& card = s.element("card", {500, 500}, {200, 200});
    card.add<Presses>(&s.journal);
    card.add<Clicks>(&s.journal);
    card.add<Drags>(&s.journal);
    s.drag({500, 500}, c.to, 3);
    EXPECT_EQ(s.take(), c.expected);
  }
}

TEST(UiEvents, ADragOfAListLetsGoOfTheButtonPressedInIt) {
  UiScene s;
  Object& list = s.element("list", {540, 960}, {600, 600});
  list.add<Drags>(&s.journal);
  Object& button = s.element("button", {540, 960}, {200, 100}, &list);
  button.add<Presses>(&s.journal);
  button.add<Clicks>(&s.journal);
  // The finger ends at y 1000, still on the button, which reaches to 1010. The click is therefore
  // lost to the drag and not to the position of the release.
  s.drag({540, 960}, {540, 1000}, 2);
  EXPECT_EQ(s.take(), (Journal{"button.down", "button.up", "list.begin_drag", "list.drag",
                               "list.drag", "list.end_drag"}));
}

TEST(UiEvents, AReleaseAwayFromThePressedElementIsNoClick) {
  UiScene s;
  Object& button = s.element("button", {300, 300}, {100, 100});
  button.add<Presses>(&s.journal);
  button.add<Clicks>(&s.journal);
  s.element("other", {800, 300}, {100, 100}).add<Clicks>(&s.journal);
  s.input.feed_down({300, 300});
  s.frames();
  s.input.feed_up({800, 300});  // no drag handler anywhere: just a slide
  s.frames();
  // The button still hears of the release although the pointer is elsewhere, and the other element
  // gets no click because the press did not begin on it.
  EXPECT_EQ(s.take(), (Journal{"button.down", "button.up"}));
}

// Carries its element with the finger, as the game's drag copies do; while
// carried it lets touches through, or it would be all the finger is over.
struct Follows : eng::Behaviour, eng::BeginDragHandler, eng::DragHandler, eng::EndDragHandler {
  void on_begin_drag(const PointerEvent&) override { group().blocks_raycasts = false; }
  void on_drag(const PointerEvent& e) override {
    // Pointer deltas count y downwards and object positions upwards, so y changes sign: a delta of
    // (50, 50) moves the object by (50, -50).
    object().set_position(object().position() + Vec2{e.delta.x, -e.delta.y});
  }
  // Blocking has to come back, or the second drag below would press the tray beneath the item and
  // not the item.
  void on_end_drag(const PointerEvent&) override { group().blocks_raycasts = true; }
  // Looked up on each call, so the group may be added after this behaviour, but it must be there
  // before the first drag begins.
  eng::CanvasGroup& group() { return *object().get<eng::CanvasGroup>(); }
};

TEST(UiEvents, ADropGoesToWhatIsUnderThePointerAtTheRelease) {
  UiScene s;
  Object& tray = s.element("tray", {800, 1500}, {300, 200});
  Drops& tray_drops = tray.add<Drops>(&s.journal);
  s.element("floor", {540, 300}, {1080, 200}).add<Drops>(&s.journal);
  Object& item = s.element("item", {300, 1000}, {100, 100});
  Drags& item_drags = item.add<Drags>(&s.journal);
  item.add<Follows>();
  item.add<eng::CanvasGroup>();

  // Ten steps of 50 pixels on each axis. The item follows all of them, which is why its centre is
  // checked against the release point afterwards.
  s.drag({300, 1000}, {800, 1500}, 10);
  Journal seen = s.take();
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), "item.begin_drag");
  // The drop is delivered before the drag ends, so the dragged element can still react to it in
  // on_end_drag.
  EXPECT_EQ((Journal{seen.end() - 2, seen.end()}), (Journal{"tray.drop", "item.end_drag"}));
  EXPECT_EQ(tray_drops.last.dragged, &item);
  EXPECT_EQ(tray_drops.last.under, &tray);
  // The press position remains where the finger first went down, whatever the distance travelled
  // since.
  EXPECT_EQ(tray_drops.last.press_position, Vec2(300, 1000));
  EXPECT_EQ(item_drags.last.position, Vec2(800, 1500));
  const Vec2 centre = item.get<eng::UiRect>()->screen_center();
  EXPECT_NEAR(centre.x, 800, 1e-3);
  EXPECT_NEAR(centre.y, 1500, 1e-3);

  // Let go over nothing that takes a drop: the drag just ends.
  s.drag({800, 1500}, {100, 900}, 4);
  seen = s.take();
  EXPECT_EQ(seen.back(), "item.end_drag");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "tray.drop"), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "floor.drop"), 0);
}

TEST(UiEvents, AHandlerThatHidesItsElementEndsNothingElse) {
  // A bomb on a conveyor vanishes the moment a drag of it begins.
  struct Vanishes : eng::Behaviour, eng::BeginDragHandler {
    void on_begin_drag(const PointerEvent&) override { object().set_active(false); }
  };
  UiScene s;
  s.element("below", {540, 960}, {400, 400}).add<Drops>(&s.journal);
  Object& bomb = s.element("bomb", {540, 960}, {100, 100});
  // Added ahead of the journalling handler, so the bomb is already hidden when that one's turn
  // comes, and not even its begin_drag is recorded.
  bomb.add<Vanishes>();
  bomb.add<Drags>(&s.journal);
  // The release at y 900 falls within the lower element, which covers y 760 to 1160.
  s.drag({540, 960}, {540, 900}, 3);
  // Its own hooks stopped with it; the drop still lands where the finger let go.
  EXPECT_EQ(s.take(), Journal{"below.drop"});
}

}  // namespace
