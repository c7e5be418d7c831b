// What the interface puts on the screen: pixels of a headless frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_raster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/render_fixture.h"

namespace {

using eng::Object;
using eng::Rgba;
using eng::Vec2;
using namespace render_test;

// Draws single headless frames and checks the pixels, either by searching for the bounding box of
// a colour or by sampling points. UiScreen adds the interface service and a canvas to the
// rendering fixture, and LabelScreen adds the text service on top of that. A test places images or
// labels in screen coordinates, changes their fields, then calls draw(), which runs one frame and
// returns its image. where() matches a colour exactly, while ink() accepts a range of greens
// because the edges of glyphs are blended. Most layouts rest on a screen of 1080 x 1920 with y
// down.
struct Box {
  // The starting values are inverted so that the first matching pixel replaces all four sides. A
  // colour that is nowhere on the frame leaves them untouched, which makes a default Box mean "not
  // found".
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool operator==(const Box&) const = default;
};

// Lets the test library print a readable box when a comparison fails. It has to stay in the
// namespace of Box to be found by argument lookup.
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// Where a colour is on the frame.
Box where(const eng::Image& frame, Rgba colour) {
  Box b;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      if (frame.at(x, y) == colour) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
  return b;
}

struct UiScreen : Screen {
  eng::UiSystem& ui = world.add_service<eng::UiSystem>(world);
  Object& canvas = eng::make_canvas(world, "Canvas");

  // An image whose rectangle has its top left corner at (x, y) on the screen.
  eng::UiImage& image(std::string name, float x, float y, Vec2 size, Vec2 pivot = {0.5f, 0.5f},
                      Object* parent = nullptr) {
    Object& o = world.create(std::move(name), parent ? parent : &canvas);
    auto& r = o.add<eng::UiRect>();
    r.set_pivot(pivot);
    r.set_size(size);
    // The position is that of the pivot, whose y counts up from the bottom edge while the screen
    // counts down, hence 1 - pivot.y. With size 200 x 200 at (400, 800) and pivot (0.5, 0), the
    // pivot lands on (500, 1000), the middle of the bottom edge.
    o.set_position(eng::screen_to_canvas({x + pivot.x * size.x, y + (1 - pivot.y) * size.y}));
    return o.add<eng::UiImage>();
  }

  eng::Image draw() {
    // Field changes reach the pixels through this frame, so a test can alter an element and call
    // draw() again to see the difference.
    world.frame(eng::World::kHeadlessFrame);
    return frame();
  }

  // Left half `a` and right half `b`, or top half `a` and bottom half `b`.
  std::shared_ptr<eng::Picture> halves(int w, int h, Rgba a, Rgba b, bool side_by_side) {
    eng::Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.at(x, y) = (side_by_side ? x < w / 2 : y < h / 2) ? a : b;
    return resources.picture_from_image(image, "halves");
  }
};

TEST(UiDraw, AKeptAspectFitsThePictureWhereThePivotSays) {
  struct Case {
    const char* name;
    int w, h;
    bool keep;
    Vec2 pivot;
    Box drawn;  // the rectangle is x 400..599, y 800..999
  };
  // A kept aspect scales by the smaller ratio: 100 x 50 in 200 x 200 gives min(2, 4) = 2, so 200 x
  // 100 is drawn. The pivot then shares out the 100 spare pixels: at 0.5 half of them lie above,
  // so y starts at 850, and at 0 all of them do, so y starts at 900.
  const Case cases[] = {
      {"stretched", 100, 50, false, {0.5f, 0.5f}, {400, 800, 599, 999}},
      {"wide, centred", 100, 50, true, {0.5f, 0.5f}, {400, 850, 599, 949}},
      {"wide, bottom pivot", 100, 50, true, {0.5f, 0}, {400, 900, 599, 999}},
      {"tall, centred", 50, 100, true, {0.5f, 0.5f}, {450, 800, 549, 999}},
      {"tall, left pivot", 50, 100, true, {0, 0.5f}, {400, 800, 499, 999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScreen s;
    // Ends the test here if the screen did not open, before any frame is read back.
    ASSERT_TRUE(s.opened);
    eng::UiImage& img = s.image("img", 400, 800, {200, 200}, c.pivot);
    img.picture = s.solid(c.w, c.h, kRed);
    img.preserve_aspect = c.keep;
    EXPECT_EQ(where(s.draw(), kRed), c.drawn);
  }
}

TEST(UiDraw, AFillShowsItsPartOfThePictureFromItsOrigin) {
  struct Case {
    const char* name;
    eng::FillMethod method;
    int origin;
    float amount;
    Box red, green;  // the rectangle is x 400..599, y 800..899
  };
  const Box none;
  // Origin 0 is the left or bottom edge and 1 the right or top edge. A quarter from the right is
  // 0.25 * 200 = 50 pixels, x 550..599. The picture is cut and not squeezed: at half fill from the
  // left just the red half shows, where a squeezed picture would show both colours.
  const Case cases[] = {
      {"full", eng::FillMethod::horizontal, 0, 1, {400, 800, 499, 899}, {500, 800, 599, 899}},
      {"left half", eng::FillMethod::horizontal, 0, 0.5f, {400, 800, 499, 899}, none},
      {"right quarter", eng::FillMethod::horizontal, 1, 0.25f, none, {550, 800, 599, 899}},
      {"bottom half", eng::FillMethod::vertical, 0, 0.5f, none, {400, 850, 599, 899}},
      {"top quarter", eng::FillMethod::vertical, 1, 0.25f, {400, 800, 599, 824}, none},
      {"empty", eng::FillMethod::horizontal, 0, 0, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiScreen s;
    ASSERT_TRUE(s.opened);
    eng::UiImage& img = s.image("gauge", 400, 800, {200, 100});
    // Red on the left (horizontal) or on top (vertical), green on the other side.
    img.picture = s.halves(200, 100, kRed, kGreen, c.method == eng::FillMethod::horizontal);
    img.fill_method = c.method;
    img.fill_origin = c.origin;
    img.fill_amount = c.amount;
    const eng::Image f = s.draw();
    EXPECT_EQ(where(f, kRed), c.red);
    EXPECT_EQ(where(f, kGreen), c.green);
  }
}

TEST(UiDraw, NativeSizeIsThePicturesOwn) {
  UiScreen s;
  ASSERT_TRUE(s.opened);
  eng::UiImage& img = s.image("icon", 100, 100, {10, 10}, {0, 1});  // pinned at its top left
  img.picture = s.solid(64, 32, kBlue);
  // The picture has to be set before this call, which takes the size from it. The top left pivot
  // stays at (100, 100), so 64 x 32 ends at x 163 and y 131.
  img.set_native_size();
  EXPECT_EQ(where(s.draw(), kBlue), (Box{100, 100, 163, 131}));
}

TEST(UiDraw, ColoursGroupsAndOrderMakeTheFrame) {
  UiScreen s;
  ASSERT_TRUE(s.opened);
  auto white = s.solid(8, 8, {255, 255, 255, 255});
  // A panel without a picture is its colour.
  s.image("panel", 0, 0, {100, 100}).color = {0, 1, 0, 1};
  // A later sibling covers an earlier one.
  s.image("under", 200, 0, {100, 100}).picture = white;
  eng::UiImage& over = s.image("over", 250, 0, {100, 100});
  over.picture = white;
  // The colour multiplies the picture, so white times red is pure red. Any other picture colour
  // would make the samples below harder to predict.
  over.color = {1, 0, 0, 1};
  // Tinted blue, at half the alpha of its group.
  Object& group = s.world.create("group", &s.canvas);
  group.add<eng::CanvasGroup>().alpha = 0.5f;
  eng::UiImage& faded = s.image("faded", 400, 0, {100, 100}, {0.5f, 0.5f}, &group);
  faded.picture = white;
  faded.color = {0, 0, 1, 1};
  // Hidden or switched off, nothing shows.
  s.image("hidden", 600, 0, {100, 100}).object().set_active(false);
  s.image("off", 700, 0, {100, 100}).set_enabled(false);

  const eng::Image f = s.draw();
  EXPECT_EQ(f.at(50, 50), kGreen);
  // x 220 lies on the lower image alone, and x 270 lies in the overlap of 250..299, where the
  // later one must win.
  EXPECT_EQ(f.at(220, 50), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(f.at(270, 50), kRed);
  const Rgba half = f.at(450, 50);
  EXPECT_EQ(half.r, 0);
  // Half of 255 is 127.5 over a black background, and the margin of 2 allows for rounding in the
  // blend.
  EXPECT_NEAR(half.b, 128, 2);
  EXPECT_EQ(f.at(650, 50), kBlack);
  EXPECT_EQ(f.at(750, 50), kBlack);
}

TEST(UiDraw, TheInterfaceDrawsOverTheWorld) {
  UiScreen s;
  ASSERT_TRUE(s.opened);
  // At the centre of the camera, 300 pixels wide: x 390..689.
  s.world.create("sprite").add<eng::SpriteRenderer>().picture = s.solid(300, 300, kGreen);
  s.image("cover", 440, 860, {200, 200}).picture = s.solid(8, 8, kRed);
  const eng::Image f = s.draw();
  EXPECT_EQ(f.at(540, 960), kRed);
  // x 400 is inside the sprite but left of the cover, which begins at 440, so this proves that the
  // sprite was drawn at all.
  EXPECT_EQ(f.at(400, 960), kGreen);
}

// Where anything green was drawn: the ink of a green label.
Box ink(const eng::Image& frame) {
  Box b;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const Rgba c = frame.at(x, y);
      // Faint edge pixels are skipped, so the box can be slightly tighter than the glyphs. The
      // tests on it leave a few pixels of room.
      if (c.g < 100) continue;
      EXPECT_TRUE(c.r == 0 && c.b == 0) << x << "," << y;  // tinted, not set in colour
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
  return b;
}

struct LabelScreen : UiScreen {
  // Registered before any label is drawn, so it is in place when a frame needs to draw text.
  eng::TextRaster& raster = world.add_service<eng::TextRaster>(renderer, resources);

  // In a rectangle x 240..839, y 800..1099.
  eng::UiText& label(std::string text) {
    Object& o = world.create("label", &canvas);
    o.add<eng::UiRect>().set_size({600, 300});
    o.set_position(eng::screen_to_canvas({540, 950}));
    auto& t = o.add<eng::UiText>();
    t.text = std::move(text);
    t.font_size = 60;
    // Red and blue stay at zero because ink() looks for green and reports pixels with any other
    // colour in them.
    t.color = {0, 1, 0, 1};
    return t;
  }
};

TEST(UiDraw, ALabelSitsInItsRectangleAsAligned) {
  struct Case {
    const char* name;
    eng::TextAlign align;
    eng::VerticalAlign vertical;
  };
  const Case cases[] = {
      {"top left", eng::TextAlign::left, eng::VerticalAlign::top},
      {"centred", eng::TextAlign::center, eng::VerticalAlign::middle},
      {"bottom right", eng::TextAlign::right, eng::VerticalAlign::bottom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LabelScreen s;
    ASSERT_TRUE(s.opened);
    eng::UiText& t = s.label("ごはん");
    t.align = c.align;
    t.vertical_align = c.vertical;
    const Box b = ink(s.draw());
    // With no ink the box is still inverted, right being -1, so this stops the case before the
    // edges are compared.
    ASSERT_GT(b.right, b.left);
    EXPECT_GE(b.left, 240);
    EXPECT_LE(b.right, 839);
    EXPECT_GE(b.top, 800);
    EXPECT_LE(b.bottom, 1099);
    const int width = b.right - b.left;
    // Ink is a little narrower or wider than the nominal 180 pixels, depending on the space around
    // the glyphs, hence the wide margin.
    EXPECT_NEAR(width, 3 * 60, 30);  // three glyphs of 60 px
    const float mid_x = (b.left + b.right) / 2.0f, mid_y = (b.top + b.bottom) / 2.0f;
    switch (c.align) {
      case eng::TextAlign::left:
        EXPECT_LT(b.left, 250);
        break;
      case eng::TextAlign::center:
        EXPECT_NEAR(mid_x, 540, 6);
        break;
      case eng::TextAlign::right:
        EXPECT_GT(b.right, 829);
        break;
    }
    switch (c.vertical) {
      case eng::VerticalAlign::top:
        EXPECT_LT(b.top, 830);
        break;
      case eng::VerticalAlign::middle:
        EXPECT_NEAR(mid_y, 950, 15);
        break;
      case eng::VerticalAlign::bottom:
        EXPECT_GT(b.bottom, 1070);
        break;
    }
  }
}

TEST(UiDraw, ALabelFollowsItsTextAndBreaksAtItsWidth) {
  LabelScreen s;
  ASSERT_TRUE(s.opened);
  eng::UiText& t = s.label("パン");
  const Box two = ink(s.draw());
  // The same label is kept between draws, so a picture still holding the old text would fail the
  // width check.
  t.text = "パンパンパン";
  const Box six = ink(s.draw());
  EXPECT_GT(six.right - six.left, 2 * (two.right - two.left));
  t.text = "ごはんとパンのごはんとパンのごはんとパン";  // 20 glyphs: 1200 px on 600
  const Box wrapped = ink(s.draw());
  EXPECT_LE(wrapped.right, 839);
  // One line of ink is about 60 pixels high, so more than 120 shows that the text went onto
  // further lines.
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * 60);
  t.wrap = false;
  // Without wrapping the 1200 pixels stay on one line and run past the right edge of the rectangle
  // at 839.
  EXPECT_GT(ink(s.draw()).right, 839);
}

TEST(UiDraw, ALabelTakesTheInterfaceLanguageUnlessItHasItsOwn) {
  LabelScreen s;
  eng::UiText& t = s.label("米饭");
  // No frame is drawn here, since style() works out the language when asked. The Chinese text does
  // not influence it: the language comes from the interface setting until the label has its own.
  EXPECT_EQ(t.style().language, eng::kTextJapanese);
  s.ui.set_text_language(eng::kTextChineseSimplified);
  EXPECT_EQ(t.style().language, eng::kTextChineseSimplified);
  t.language = eng::kTextKorean;
  EXPECT_EQ(t.style().language, eng::kTextKorean);
}

}  // namespace
