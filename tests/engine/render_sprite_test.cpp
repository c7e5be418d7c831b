// Sprites as the stages draw them: sorted, flipped, turned, sized 1:1.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace {

using eng::Rgba;
using eng::SpriteRenderer;
using eng::Vec2;
using namespace render_test;

// The screen's centre is the world's origin.
constexpr int kCx = 540, kCy = 960;

// Each TEST_P below runs once headless and once with a window, so both ways of drawing must give
// the same pixels.
class SpriteTest : public ::testing::TestWithParam<Mode> {
 protected:
  Screen screen{GetParam()};

  // Puts each sprite on an object of its own; the world owns it, so the reference is good until
  // the object is destroyed.
  SpriteRenderer& sprite(std::shared_ptr<eng::Picture> picture, int order = 0, Vec2 at = {0, 0}) {
    eng::Object& o = screen.world.create("sprite");
    o.set_position(at);
    auto& s = o.add<SpriteRenderer>();
    s.picture = std::move(picture);
    s.sorting_order = order;
    return s;
  }
};

TEST_P(SpriteTest, HigherSortingOrderDrawsOnTopAndTiesGoByCreation) {
  ASSERT_TRUE(screen.opened);
  struct Case {
    int first_order, second_order;
    Rgba seen;
  };
  // Red is created first in each case. With equal orders, as in 5 and 5, blue wins because it came
  // later.
  for (const Case& c :
       std::vector<Case>{{1, 0, kRed}, {0, 1, kBlue}, {5, 5, kBlue}, {-3, -3, kBlue}}) {
    // A fresh screen per case keeps the sprites of earlier cases out of the picture.
    Screen s(GetParam());
    for (auto [colour, order] :
         {std::pair{kRed, c.first_order}, std::pair{kBlue, c.second_order}}) {
      auto& sp = s.world.create("sprite").add<SpriteRenderer>();
      sp.picture = s.solid(64, 64, colour);
      sp.sorting_order = order;
    }
    EXPECT_EQ(s.frame().at(kCx, kCy), c.seen) << c.first_order << " vs " << c.second_order;
  }
}

TEST_P(SpriteTest, PictureDrawsPixelForPixelAtScaleOneAndScalesWithTheObject) {
  auto& s = sprite(screen.solid(192, 96, kRed));
  // Centred on (540, 960), the picture covers columns 444 to 635 and rows 912 to 1007. That is why
  // the far edges are checked at +95 and +47, and the first black pixels lie at +96 and +48.
  eng::Image f = screen.frame();
  // 192 pixels are one world unit, and the camera shows 192 pixels per unit.
  EXPECT_EQ(f.at(kCx - 96, kCy - 48), kRed);
  EXPECT_EQ(f.at(kCx + 95, kCy + 47), kRed);
  EXPECT_EQ(f.at(kCx - 97, kCy), kBlack);
  EXPECT_EQ(f.at(kCx + 96, kCy), kBlack);
  EXPECT_EQ(f.at(kCx, kCy - 49), kBlack);
  EXPECT_EQ(f.at(kCx, kCy + 48), kBlack);

  // The size becomes 96x192, so columns 492 to 587 and rows 864 to 1055: 493 is red, while column
  // 490 and row 860 are black.
  s.object().set_local_scale({0.5f, 2});
  f = screen.frame();
  EXPECT_EQ(f.at(kCx - 47, kCy - 95), kRed);
  EXPECT_EQ(f.at(kCx - 50, kCy), kBlack);
  EXPECT_EQ(f.at(kCx, kCy - 100), kBlack);
}

TEST_P(SpriteTest, NegativeScaleFlipsAndRotationTurnsCounterClockwise) {
  struct Case {
    const char* what;
    bool left_right;
    Vec2 scale;
    float rotation;
    // A colour left as {} has alpha 0 and marks a side that is not checked, such as one where the
    // two halves meet.
    Rgba left, right, top, bottom;  // 60 px from the centre on each side
  };
  // The flip is applied before the turn. In the last case the flip puts red on the right, and a
  // quarter turn counter-clockwise then carries the right side to the top.
  const std::vector<Case> cases{
      {"plain", true, {1, 1}, 0, kRed, kGreen, {}, {}},
      {"flip x", true, {-1, 1}, 0, kGreen, kRed, {}, {}},
      {"flip y", false, {1, -1}, 0, {}, {}, kGreen, kRed},
      {"no flip y", false, {1, 1}, 0, {}, {}, kRed, kGreen},
      // Turning a quarter counter-clockwise brings the left half to the bottom.
      {"turned 90", true, {1, 1}, 90, {}, {}, kGreen, kRed},
      {"turned -90", true, {1, 1}, -90, {}, {}, kRed, kGreen},
      {"flip x then turned 90", true, {-1, 1}, 90, {}, {}, kRed, kGreen},
  };
  for (const Case& c : cases) {
    Screen s(GetParam());
    auto& sp = s.world.create("sprite").add<SpriteRenderer>();
    eng::Image image(192, 192);
    // The picture is red in its left or its upper half and green in the rest.
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x)
        image.at(x, y) = (c.left_right ? x < 96 : y < 96) ? kRed : kGreen;
    sp.picture = s.resources.picture_from_image(image, "halves");
    sp.object().set_local_scale(c.scale);
    sp.object().set_local_rotation(c.rotation);
    const eng::Image f = s.frame();
    if (c.left.a) {
      EXPECT_EQ(f.at(kCx - 60, kCy), c.left) << c.what;
    }
    if (c.right.a) {
      EXPECT_EQ(f.at(kCx + 60, kCy), c.right) << c.what;
    }
    if (c.top.a) {
      EXPECT_EQ(f.at(kCx, kCy - 60), c.top) << c.what;
    }
    if (c.bottom.a) {
      EXPECT_EQ(f.at(kCx, kCy + 60), c.bottom) << c.what;
    }
  }
}

TEST_P(SpriteTest, HiddenInactiveOrSwitchedOffSpritesDrawNothing) {
  eng::Object& parent = screen.world.create("parent");
  auto& s = sprite(screen.solid(64, 64, kRed));
  // Seeing the sprite first proves that the black pixels below come from hiding it. Each switch is
  // put back before the next is tried, so only one cause is at work at a time.
  EXPECT_EQ(screen.frame().at(kCx, kCy), kRed);

  s.object().set_active(false);
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlack);
  s.object().set_active(true);

  s.object().set_parent(&parent);
  // The sprite's own object stays active here; an inactive parent is enough to hide it.
  parent.set_active(false);
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlack);
  parent.set_active(true);

  s.set_enabled(false);
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlack);
  s.set_enabled(true);

  s.object().destroy();
  // A world frame runs between destroying the object and looking for it on the screen.
  screen.world.frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlack);
}

TEST_P(SpriteTest, ColourTintsThePictureAndAlphaBlendsIt) {
  // On a white picture the tint comes out as the colour itself: 0.5 * 255 = 127.5, which rounds to
  // 128.
  auto& s = sprite(screen.solid(64, 64, {255, 255, 255, 255}));
  s.color = {1, 0, 0.5f, 1};
  EXPECT_EQ(screen.frame().at(kCx, kCy), (Rgba{255, 0, 128, 255}));
  s.color = {0, 1, 0, 0.5f};
  const Rgba half = screen.frame().at(kCx, kCy);
  // Half of 255 over black is about 128; the margin of 2 leaves room for how each way of drawing
  // rounds its blend.
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_EQ(half.r, 0);
  s.color.a = 0;
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlack);
}

TEST_P(SpriteTest, CameraPositionAndBackgroundDecideWhatIsSeen) {
  sprite(screen.solid(20, 20, kRed), 0, {1, 1});
  screen.camera->background = {0, 0, 1, 1};
  // World y points up and screen y down, so (1, 1) lies 192 pixels to the right of the centre and
  // 192 above it.
  EXPECT_EQ(screen.frame().at(kCx + 192, kCy - 192), kRed);
  EXPECT_EQ(screen.frame().at(kCx, kCy), kBlue);
  // With the camera moved onto the sprite, the sprite is in the middle of the screen.
  screen.camera->object().set_position({1, 1});
  EXPECT_EQ(screen.frame().at(kCx, kCy), kRed);
}

TEST_P(SpriteTest, LayersDrawOverSpritesByOrderAndCanBeRemoved) {
  sprite(screen.solid(64, 64, kRed));
  const SDL_FRect all{0, 0, 1080, 1920};
  const SDL_FRect corner{0, 0, 10, 10};
  // The green layer is added first but has the higher order, so it must end up on top. The number
  // returned here is the handle for removing it. The lambdas refer to the rectangles above, which
  // have to outlive the frames.
  const int green = screen.renderer.add_layer(2, [&](eng::Renderer& r) {
    r.fill(corner, {0, 1, 0, 1});
  });
  screen.renderer.add_layer(1, [&](eng::Renderer& r) { r.fill(all, {0, 0, 1, 1}); });
  eng::Image f = screen.frame();
  EXPECT_EQ(f.at(kCx, kCy), kBlue);
  EXPECT_EQ(f.at(5, 5), kGreen);
  screen.renderer.remove_layer(green);
  EXPECT_EQ(screen.frame().at(5, 5), kBlue);
}

TEST_P(SpriteTest, ClipLimitsALayerAndEndsWithIt) {
  auto red = screen.solid(200, 200, kRed);
  const SDL_Rect window{50, 50, 20, 20};
  screen.renderer.add_layer(0, [&](eng::Renderer& r) {
    // The clip lets through columns and rows 50 to 69 and is left set when the layer ends.
    r.set_clip(&window);
    r.draw(*red, {0, 0, 200, 200}, {1, 1, 1, 1});
    r.fill({0, 100, 200, 100}, {0, 0, 1, 1});
  });
  // This fill lies outside that clip, so it shows only if the clip of layer 0 ended with it.
  screen.renderer.add_layer(1, [&](eng::Renderer& r) { r.fill({0, 150, 10, 10}, {0, 1, 0, 1}); });
  const eng::Image f = screen.frame();
  EXPECT_EQ(f.at(50, 50), kRed);
  EXPECT_EQ(f.at(69, 69), kRed);
  EXPECT_EQ(f.at(49, 60), kBlack);
  EXPECT_EQ(f.at(70, 60), kBlack);
  // This point is inside the blue fill but below the clip.
  EXPECT_EQ(f.at(60, 110), kBlack);
  EXPECT_EQ(f.at(5, 155), kGreen);
}

TEST_P(SpriteTest, FramesAreDrawnByTheDrawStep) {
  // With this service in the world, world.frame() does the drawing; the test calls neither
  // render_frame nor frame() of the fixture, and the capture only reads the result.
  screen.world.add_service<eng::RenderSystem>(screen.renderer);
  auto& s = sprite(screen.solid(64, 64, kRed));
  const eng::PixelRect centre{kCx, kCy, 1, 1};
  screen.world.frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(eng::capture(screen.renderer, centre).at(0, 0), kRed);
  // Two units are 384 pixels, well clear of the centre for a sprite 64 wide.
  s.object().set_position({2, 0});
  screen.world.frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(eng::capture(screen.renderer, centre).at(0, 0), kBlack);
}

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores and wants each name to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, SpriteTest, ::testing::Values(Mode::headless, Mode::window),
                         [](const auto& info) { return mode_name(info.param); });

TEST(SpriteBounds, AreThePictureSizeInWorldUnitsAroundTheObject) {
  Screen screen;
  auto& s = screen.world.create("s").add<SpriteRenderer>();
  // Without a picture the bounds have no size.
  EXPECT_EQ(s.bounds().size(), (Vec2{0, 0}));
  s.picture = screen.solid(384, 192, kRed);
  struct Case {
    Vec2 position, scale;
    float rotation;
    Vec2 min, max;
  };
  // The picture is 384x192 pixels, so 2x1 units. Scaled by -2 across, it reaches 2 units to each
  // side of x = 1, from -1 to 3: a mirrored sprite still has its min below its max.
  const std::vector<Case> cases{
      {{0, 0}, {1, 1}, 0, {-1, -0.5f}, {1, 0.5f}},
      {{1, 2}, {-2, 1}, 0, {-1, 1.5f}, {3, 2.5f}},
      {{0, 0}, {1, 1}, 90, {-0.5f, -1}, {0.5f, 1}},
      // Turned 45 degrees, the box's corners reach (1 + 0.5) / sqrt(2) out.
      {{0, 0}, {1, 1}, 45, {-1.06066f, -1.06066f}, {1.06066f, 1.06066f}},
  };
  // One object serves all the cases, so each sets position, scale and rotation anew.
  for (const Case& c : cases) {
    s.object().set_position(c.position);
    s.object().set_local_scale(c.scale);
    s.object().set_local_rotation(c.rotation);
    const eng::Rect b = s.bounds();
    EXPECT_NEAR(b.min.x, c.min.x, 1e-4);
    EXPECT_NEAR(b.min.y, c.min.y, 1e-4);
    EXPECT_NEAR(b.max.x, c.max.x, 1e-4);
    EXPECT_NEAR(b.max.y, c.max.y, 1e-4);
  }
}

}  // namespace
