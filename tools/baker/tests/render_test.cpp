/*
 * These tests render small recipes with real fonts and look at single pixels or at the bounds of
 * what was drawn. The fixture parses and compiles a recipe and renders its last job with fresh
 * fonts. Font support is started once for the suite and stopped after the last test. Colours are
 * literal throughout, because the palette is empty.
 */
#include "render.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>

#include "compile.h"

namespace bake {
namespace {

class Render : public testing::Test {
 protected:
  // SDL_ttf must be started before a font is opened. The fonts in draw() are local, so they are
  // gone before TTF_Quit runs.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() { TTF_Quit(); }

  // Draws the one picture of `recipe` at `scale`.
  Image draw(const std::string& recipe, double scale = 1.0) {
    Problems problems;
    auto pictures = parse_recipe(recipe, "x.recipe", problems);
    jobs_ = compile(
        pictures, Palette{}, [](const std::string&) { return std::nullopt; }, problems);
    EXPECT_TRUE(problems.empty()) << problems.list()[0];
    Fonts fonts;
    // The whole job list goes along with the job to draw, and back() picks the last picture of the
    // recipe.
    return render_picture(jobs_, jobs_.back(), scale, fonts);
  }

  // Pixels are floats with colour already multiplied by alpha. Dividing by alpha gives the plain
  // colour back: red 0.25 at alpha 0.5 becomes 128, 0, 0, 128. A fully clear pixel would divide by
  // zero, so it reads as all zeros.
  static std::array<int, 4> rgba(const Image& image, int x, int y) {
    const float* p = image.at(x, y);
    float un = p[3] > 0 ? 1 / p[3] : 0;
    return {int(std::lround(p[0] * un * 255)), int(std::lround(p[1] * un * 255)),
            int(std::lround(p[2] * un * 255)), int(std::lround(p[3] * 255))};
  }

  // Kept in the fixture, so the compiled jobs outlive the draw call.
  std::vector<Job> jobs_;
};

// The rect covers columns 20 to 79 and rows 10 to 49, and its outline adds 4 pixels on each side.
// The shadow falls from the outlined shape: rows 6 to 53 move down by 20 to 26 to 73, which is why
// row 70 is black. A shadow of the bare rect would end at row 69.
TEST_F(Render, GradientOutlineAndShadowLandWhereAsked) {
  Image image = draw(
      "A/x 100x80\n"
      "  rect box=20,10,60,40 fill=#ff0000:#0000ff outline=4:#00ff00 shadow=0,20:#000000\n");
  ASSERT_EQ(image.width, 100);
  ASSERT_EQ(image.height, 80);
  auto top = rgba(image, 50, 10), bottom = rgba(image, 50, 49);
  EXPECT_GT(top[0], 240);
  EXPECT_LT(top[2], 15);
  EXPECT_GT(bottom[2], 240);
  EXPECT_LT(bottom[0], 15);
  EXPECT_EQ(rgba(image, 50, 7), (std::array<int, 4>{0, 255, 0, 255}));   // outline above
  EXPECT_EQ(rgba(image, 17, 30), (std::array<int, 4>{0, 255, 0, 255}));  // and beside
  EXPECT_EQ(rgba(image, 50, 70), (std::array<int, 4>{0, 0, 0, 255}));    // shadow below
  EXPECT_EQ(rgba(image, 5, 5)[3], 0);
}

// Half scale halves the canvas and each edge of the box: 20,10,60,40 becomes 10,5,30,20.
TEST_F(Render, ScaledPictureKeepsItsLayout) {
  Image image = draw("A/x 100x80\n  rect box=20,10,60,40 fill=#ff0000\n", 0.5);
  ASSERT_EQ(image.width, 50);
  ASSERT_EQ(image.height, 40);
  EXPECT_EQ(ink_bounds(image).x, 10);
  EXPECT_EQ(ink_bounds(image).y, 5);
  EXPECT_EQ(ink_bounds(image).w, 30);
  EXPECT_EQ(ink_bounds(image).h, 20);
}

// A radius of half the side turns the square into a circle, so the corner is empty and the centre
// solid.
TEST_F(Render, RoundedCornersAreCutAndSmooth) {
  Image image = draw("A/x 100x100\n  rect box=0,0,100,100 radius=50 fill=#ffffff\n");
  EXPECT_EQ(rgba(image, 2, 2)[3], 0);
  EXPECT_EQ(rgba(image, 50, 50)[3], 255);
  // Along the circle's edge the coverage is partial, not a stair step.
  int partial = 0;
  // On row 15 the circle's left edge lies near x = 13.8, so a pixel there is only partly covered.
  for (int x = 0; x < 50; ++x) {
    int a = rgba(image, x, 15)[3];
    partial += a > 0 && a < 255;
  }
  EXPECT_GE(partial, 1);
}

// Four full-width characters at size 160 need roughly 640 pixels, so the text must shrink to about
// 50 to fit 200. The box centre is at 150,100.
TEST_F(Render, TextSitsInTheMiddleOfItsBoxAndShrinksToFit) {
  Image image = draw("A/x 300x200\n  text スタート box=50,50,200,100 size=160 color=#ffffff\n");
  Rect ink = ink_bounds(image);
  ASSERT_GT(ink.w, 0);
  EXPECT_LE(ink.w, 200);
  EXPECT_GE(ink.w, 180);  // shrunk to the box, not far below it
  EXPECT_NEAR(ink.x + ink.w / 2.0, 150, 2);
  EXPECT_NEAR(ink.y + ink.h / 2.0, 100, 2);
}

TEST_F(Render, EmojiInTextKeepsItsColourWhileLettersTakeThePaint) {
  Image image = draw("A/x 400x100\n  text \"OK🍞\" size=60 color=#000000\n");
  Rect ink = ink_bounds(image);
  ASSERT_GT(ink.w, 0);
  bool colourful = false, black_letters = false;
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      auto p = rgba(image, x, y);
      // Soft edges blend, so only nearly solid pixels are judged.
      if (p[3] < 250) continue;
      // Black paint has equal red and blue; a wide gap between them can only come from the emoji's
      // own colours.
      colourful |= std::abs(p[0] - p[2]) > 60;
      black_letters |= p[0] + p[1] + p[2] < 10;
    }
  }
  EXPECT_TRUE(colourful);
  EXPECT_TRUE(black_letters);
}

// The bytes encode U+FFFF, which is well-formed UTF-8 but not a character, so decoding succeeds
// and the glyph lookup fails.
TEST_F(Render, UndrawableTextNamesItsLine) {
  try {
    draw("A/x 100x100\n  rect fill=#ffffff\n  text \"\xEF\xBF\xBF\" size=20 color=#000000\n");
    FAIL() << "expected a DrawError";
  } catch (const DrawError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("x.recipe:3: ", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace bake
