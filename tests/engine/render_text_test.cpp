// Text set into pictures in the game's five scripts, with emoji among them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/text_raster.h"
#include "render_fixture.h"

namespace {

using eng::TextAlign;
using eng::TextStyle;
using namespace render_test;

struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  int pixels = 0, coloured = 0;  // coloured: not a shade of grey
};

class TextTest : public ::testing::Test {
 protected:
  Screen screen;
  eng::TextRaster& text =
      screen.world.add_service<eng::TextRaster>(screen.renderer, screen.resources);

  // Where the picture put ink, drawn at the top left on a black screen.
  Ink ink(const eng::Picture& p, int from_y = 0, int to_y = 1 << 30) {
    const int id = screen.renderer.add_layer(0, [&](eng::Renderer& r) {
      r.draw(p, {0, 0, static_cast<float>(p.width), static_cast<float>(p.height)}, {1, 1, 1, 1});
    });
    const eng::Image f = screen.frame();
    screen.renderer.remove_layer(id);
    Ink k;
    for (int y = from_y; y < std::min(p.height, to_y); ++y)
      for (int x = 0; x < p.width; ++x) {
        const eng::Rgba c = f.at(x, y);
        if (c.r + c.g + c.b < 120) continue;
        k.left = std::min(k.left, x), k.right = std::max(k.right, x);
        k.top = std::min(k.top, y), k.bottom = std::max(k.bottom, y);
        ++k.pixels;
        k.coloured += std::abs(c.r - c.g) > 40 || std::abs(c.g - c.b) > 40;
      }
    return k;
  }
};

TEST_F(TextTest, EveryScriptAndEmojiSetsIntoASensiblePicture) {
  struct Case {
    const char* what;
    int language;
    const char* utf8;
    int glyphs;
    bool emoji;
  };
  const std::vector<Case> cases{
      {"Japanese", eng::kTextJapanese, "ごはんとパン", 6, false},
      {"Korean", eng::kTextKorean, "밥과빵", 3, false},
      {"Simplified Chinese", eng::kTextChineseSimplified, "米饭和面包", 5, false},
      {"Traditional Chinese", eng::kTextChineseTraditional, "米飯和麵包", 5, false},
      {"English", eng::kTextJapanese, "Rice & Bread", 12, false},
      {"emoji", eng::kTextJapanese, "🍚🍞", 2, true},
      {"emoji inside text", eng::kTextJapanese, "ご飯🍚", 3, true},
  };
  TextStyle style;
  style.size = 40;
  for (const Case& c : cases) {
    style.language = c.language;
    auto p = text.render(c.utf8, style);
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_EQ(p->name, c.utf8);
    // One line, a little taller than the size; about a size wide per
    // full-width glyph (Latin ones are narrower).
    EXPECT_GE(p->height, 40) << c.what;
    EXPECT_LE(p->height, 70) << c.what;
    EXPECT_GE(p->width, c.glyphs * 40 / 3) << c.what;
    EXPECT_LE(p->width, c.glyphs * 48) << c.what;
    const Ink k = ink(*p);
    EXPECT_GT(k.pixels, c.glyphs * 40) << c.what;
    // A missing glyph would be an empty box in the text colour, not colour art.
    if (c.emoji) {
      EXPECT_GT(k.coloured, 200) << c.what;
    } else {
      EXPECT_EQ(k.coloured, 0) << c.what;
    }
  }
}

TEST_F(TextTest, WrapsToTheWidthWithoutStartingALineOnAClosingMark) {
  TextStyle style;
  style.size = 40;
  auto one_line = text.render("あ", style);
  ASSERT_NE(one_line, nullptr);
  const int em = one_line->width, line = one_line->height;

  style.wrap_width = 4 * em;
  auto lines = text.render("ごはんとパンのあさごはん", style);
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->width, 4 * em);
  EXPECT_GT(lines->height, 2 * line);

  // "。" may not begin a line: the character before it goes down with it.
  auto marked = text.render("ああああ。", style);
  ASSERT_NE(marked, nullptr);
  EXPECT_GT(marked->height, line);
  EXPECT_GT(ink(*marked, line).right, em);

  // Latin text breaks between words, at newlines too.
  style.wrap_width = 0;
  auto two = text.render("Rice\nBread", style);
  ASSERT_NE(two, nullptr);
  EXPECT_GT(two->height, line);
  EXPECT_LT(two->width, text.render("Rice Bread", style)->width);
}

TEST_F(TextTest, LinesAlignInsideThePicture) {
  TextStyle style;
  style.size = 40;
  const int em = text.render("あ", style)->width;
  const int line = text.render("あ", style)->height;
  for (auto [align, left_of_short] :
       {std::pair{TextAlign::left, 0}, std::pair{TextAlign::center, 1},
        std::pair{TextAlign::right, 2}}) {
    style.align = align;
    auto p = text.render("あ\nあああ", style);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 3 * em);
    const Ink first = ink(*p, 0, line);
    EXPECT_GE(first.left, left_of_short * em) << static_cast<int>(align);
    EXPECT_LE(first.right, (left_of_short + 1) * em) << static_cast<int>(align);
  }
}

TEST_F(TextTest, SameTextAndStyleShareOnePicture) {
  TextStyle style;
  auto a = text.render("スコア", style);
  EXPECT_EQ(text.render("スコア", style), a);
  style.color = {1, 0, 0, 1};
  auto red = text.render("スコア", style);
  EXPECT_NE(red, a);
  EXPECT_GT(ink(*red).coloured, 0);
  EXPECT_EQ(text.render("", style), nullptr);
  style.font = "/nonexistent/font.ttf";
  eng::log::Capture log;
  EXPECT_EQ(text.render("スコア", style), nullptr);
}

}  // namespace
