/*
 * These tests check how the palette reads colours, both as table lines and as written in a recipe.
 * One small valid table serves the lookups, while bad tables are parsed one by one for their
 * single report.
 */
#include "palette.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// A comment line and extra spaces between name and value must both be accepted.
Palette sample() {
  Problems problems;
  Palette palette = Palette::parse("# table\nink   #4A2A1A\nveil #FFFFFF80\n", "p.txt", problems);
  EXPECT_TRUE(problems.empty());
  return palette;
}

TEST(PaletteColor, ReadsNamesHexAndOpacity) {
  Palette palette = sample();
  struct Case {
    const char* written;
    std::optional<std::string> hex;
  };
  // Opacity is a percentage that multiplies the colour's own alpha. ink@40 gives 255 * 0.4 = 102,
  // or 66 in hex; veil@50 halves 80 to 40; #ffaa00@50 rounds 127.5 up to 80. Above 100 there is no
  // colour.
  const Case cases[] = {
      {"ink", "#4a2a1aff"},       {"ink@40", "#4a2a1a66"},     {"ink@0", "#4a2a1a00"},
      {"veil@50", "#ffffff40"},   {"#fa0", "#ffaa00ff"},       {"#FFAA00", "#ffaa00ff"},
      {"#ffaa0080", "#ffaa0080"}, {"#ffaa00@50", "#ffaa0080"}, {"nosuch", std::nullopt},
      {"ink@101", std::nullopt},  {"ink@", std::nullopt},      {"ink@4x", std::nullopt},
      {"#ffaa0", std::nullopt},   {"#ggaa00", std::nullopt},   {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto color = palette.color(c.written);
    EXPECT_EQ(color ? std::optional(to_hex(*color)) : std::nullopt, c.hex) << c.written;
  }
}

TEST(PaletteParse, ReportsBadLines) {
  struct Case {
    const char* text;
    const char* message;
  };
  // "#12" has the wrong number of digits and gets the same report as a missing value.
  const Case cases[] = {
      {"ink #4A2A1A\nink #000000\n", "p.txt:2: colour 'ink' defined twice"},
      {"ink\n", "p.txt:1: colour 'ink' needs a value"},
      {"ink #12\n", "p.txt:1: colour 'ink' needs a value"},
      {"Ink #123456\n", "p.txt:1: bad colour name 'Ink'"},
  };
  for (const auto& c : cases) {
    Problems problems;
    Palette::parse(c.text, "p.txt", problems);
    ASSERT_EQ(problems.list().size(), 1u) << c.text;
    EXPECT_EQ(problems.list()[0].rfind(c.message, 0), 0u) << problems.list()[0];
  }
}

}  // namespace
}  // namespace bake
