// A frame that changes nothing costs nothing: it reaches no draw call, and
// every kind of change there is draws the very next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_raster.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/render_fixture.h"

namespace {

using eng::Object;
using eng::Vec2;
using namespace render_test;

// Turns red when pressed, as a button lights up under the finger.
struct LightsWhenPressed : eng::Behaviour, eng::PointerDownHandler {
  void on_pointer_down(const eng::PointerEvent&) override {
    object().get<eng::UiImage>()->color = {1, 0, 0, 1};
  }
};

// A world sprite, an interface image, a text, a grouped panel and an overlay
// layer: one of each thing that draws.
struct Table : Screen {
  eng::Input& input = world.add_service<eng::Input>();
  eng::Tween& tween = world.add_service<eng::Tween>(world);
  eng::UiSystem& ui = world.add_service<eng::UiSystem>(world);
  eng::TextRaster& text_raster = world.add_service<eng::TextRaster>(renderer, resources);
  Object& canvas = eng::make_canvas(world, "Canvas");
  eng::SpriteRenderer& sprite;
  eng::UiImage& image;
  eng::UiText& text;
  eng::CanvasGroup& group;
  bool overlay = false;

  Table()
      : sprite(world.create("sprite").add<eng::SpriteRenderer>()),
        image(element("image", {540, 300}, {200, 100}).add<eng::UiImage>()),
        text(element("text", {540, 1500}, {600, 120}).add<eng::UiText>()),
        group(element("panel", {540, 1700}, {300, 100}).add<eng::CanvasGroup>()) {
    sprite.picture = solid(64, 64, kGreen);
    sprite.sorting_order = 1;
    // Under the sprite, so that the order of the two shows.
    auto& under = world.create("under").add<eng::SpriteRenderer>();
    under.picture = solid(32, 32, kYellow);
    image.object().add<LightsWhenPressed>();
    text.text = "ごはん";
    Object& in_panel = world.create("in panel", &group.object());
    in_panel.add<eng::UiRect>().set_size({100, 50});
    in_panel.add<eng::UiImage>();
    renderer.add_layer(100, [this](eng::Renderer& r) {
      if (overlay) r.fill({0, 0, 1080, 150}, {1, 1, 1, 0.9f});
    });
  }

  Object& element(std::string name, Vec2 centre, Vec2 size) {
    Object& o = world.create(std::move(name), &canvas);
    o.add<eng::UiRect>().set_size(size);
    o.set_position(eng::screen_to_canvas(centre));
    return o;
  }

  void window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    renderer.handle_window_event(e);
  }

  // One frame of game time and its draw step; the draw calls it made.
  int step() {
    world.frame(eng::World::kHeadlessFrame);
    renderer.render_frame(world);
    return renderer.draw_calls();
  }
};

TEST(RenderUnchanged, AFrameThatChangesNothingDrawsNothing) {
  Table t;
  ASSERT_TRUE(t.opened);
  EXPECT_GT(t.step(), 0);  // the first frame draws everything
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t.step(), 0) << "idle frame " << i;
  // A capture of the idle screen still reads the frame drawn before.
  EXPECT_EQ(t.frame().at(540, 960), kGreen);
}

TEST(RenderUnchanged, EveryKindOfChangeDrawsTheNextFrame) {
  struct Case {
    const char* what;
    std::function<void(Table&)> change;
  };
  const std::vector<Case> cases{
      {"a sprite moved",
       [](Table& t) {
         t.sprite.object().set_position({0.5f, 0});
       }},
      {"a sprite turned", [](Table& t) { t.sprite.object().set_rotation(30); }},
      {"a sprite scaled",
       [](Table& t) {
         t.sprite.object().set_local_scale({2, 2});
       }},
      {"a sprite flipped",
       [](Table& t) {
         t.sprite.object().set_local_scale({-1, 1});
       }},
      {"a sprite's picture", [](Table& t) { t.sprite.picture = t.solid(64, 64, kGreen); }},
      {"a sprite's colour",
       [](Table& t) {
         t.sprite.color = {1, 0.5f, 1, 1};
       }},
      {"a sprite's alpha", [](Table& t) { t.sprite.color.a = 0.5f; }},
      {"a sprite's order", [](Table& t) { t.sprite.sorting_order = -1; }},
      {"an object deactivated", [](Table& t) { t.sprite.object().set_active(false); }},
      {"a behaviour disabled", [](Table& t) { t.image.set_enabled(false); }},
      {"an image's colour",
       [](Table& t) {
         t.image.color = {0, 0, 1, 1};
       }},
      {"an image's size",
       [](Table& t) {
         t.image.rect()->set_size({210, 100});
       }},
      {"a text", [](Table& t) { t.text.text = "パン"; }},
      {"a group's alpha", [](Table& t) { t.group.alpha = 0.5f; }},
      {"an overlay", [](Table& t) { t.overlay = true; }},
      {"the background",
       [](Table& t) {
         t.camera->background = {0.2f, 0, 0, 1};
       }},
      {"the window exposed", [](Table& t) { t.window_event(SDL_WINDOWEVENT_EXPOSED); }},
      {"the window resized", [](Table& t) { t.window_event(SDL_WINDOWEVENT_SIZE_CHANGED); }},
  };
  for (const Case& c : cases) {
    Table t;
    t.step();
    ASSERT_EQ(t.step(), 0) << c.what;
    c.change(t);
    EXPECT_GT(t.step(), 0) << c.what << " drew nothing";
    EXPECT_EQ(t.step(), 0) << c.what << " kept drawing after the change";
  }
}

// A picture freed and another made in its place is a change, even where the
// allocator hands the new one the old one's address.
TEST(RenderUnchanged, APictureReplacedByAnEqualOneIsStillDrawn) {
  Table t;
  t.step();
  for (int i = 0; i < 20; ++i) {
    t.sprite.picture.reset();
    t.sprite.picture = t.solid(64, 64, i % 2 ? kRed : kBlue);
    EXPECT_GT(t.step(), 0) << i;
    EXPECT_EQ(t.frame().at(540, 960), i % 2 ? kRed : kBlue) << i;
  }
}

// Something moving on its own draws every frame it moves and stops drawing
// when it stops.
TEST(RenderUnchanged, ATweenDrawsEveryFrameItMovesAndNothingAfter) {
  Table t;
  t.step();
  t.tween.move(t.sprite.object(), {1, 0}, 0.25);
  int drawn = 0;
  for (int i = 0; i < 30; ++i) drawn += t.step() > 0 ? 1 : 0;
  // 0.25 s is 15 frames; the tween takes its start in the first of them.
  EXPECT_GE(drawn, 14);
  EXPECT_LE(drawn, 16);
  EXPECT_EQ(t.step(), 0);
}

// The player's touch is read at the start of the frame it arrives in, and
// what it changed is drawn in that same frame.
TEST(RenderUnchanged, ATapOnAnIdleScreenIsDrawnInTheFrameItArrives) {
  Table t;
  t.step();
  for (int i = 0; i < 10; ++i) ASSERT_EQ(t.step(), 0);
  t.input.feed_down({540, 300});
  EXPECT_GT(t.step(), 0);
  EXPECT_EQ(t.frame().at(540, 300), kRed);
}

}  // namespace
