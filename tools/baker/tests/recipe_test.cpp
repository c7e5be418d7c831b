/*
 * These tests check the recipe parser alone, before any colour, file or picture reference is
 * looked up. One long sample covers the accepted syntax and is compared field by field. A table of
 * faulty recipes then checks that each gives a single report at the right line. The last test
 * covers the rule for picture names.
 */
#include "recipe.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

// The sample mixes a Windows line end, a tab indent, escaped quotes and an indented comment on
// purpose. The \r follows lang=prefix directly, so if it were kept the value would not match.
TEST(RecipeParse, ReadsPicturesLayersQuotesAndComments) {
  const std::string text =
      "# a comment\n"
      "\n"
      "Common/btn_start 640x200 lang=prefix\r\n"
      "  rect box=0,0,640,200 radius=90 fill=tomato:tomato_deep\n"
      "    # comments may sit between layers\n"
      "  text \"two words\" e=\"say \\\"hi\\\"\" size=96 color=white\n"
      "Ending/end_title 800x300 lang=suffix\n"
      "\tsvg chara/gohan.svg bowl=leaf\n"
      "Chara/pan 400x400\n"
      "  emoji 🍞\n";
  Problems problems;
  auto pictures = parse_recipe(text, "x.recipe", problems);
  ASSERT_TRUE(problems.empty()) << problems.list()[0];
  ASSERT_EQ(pictures.size(), 3u);

  const RecipePicture& button = pictures[0];
  EXPECT_EQ(button.name, "Common/btn_start");
  EXPECT_EQ(button.width, 640);
  EXPECT_EQ(button.height, 200);
  EXPECT_EQ(button.lang, LangForm::prefix);
  EXPECT_EQ(button.where.line, 3);
  ASSERT_EQ(button.layers.size(), 2u);
  EXPECT_EQ(button.layers[0].kind, "rect");
  // The parser keeps option values as raw text; splitting a gradient into its two colours is left
  // to the compiler.
  EXPECT_EQ(*button.layers[0].find("fill"), "tomato:tomato_deep");
  const RecipeLayer& label = button.layers[1];
  EXPECT_EQ(label.where.line, 6);
  // The quoted words are one argument without their quotes, and e= is an option, so it is not
  // counted here.
  ASSERT_EQ(label.args.size(), 1u);
  EXPECT_EQ(label.args[0], "two words");
  EXPECT_EQ(*label.find("e"), "say \"hi\"");
  // An option that was not written gives a null pointer, so the dereferences around here hold only
  // for options present in the sample.
  EXPECT_EQ(label.find("k"), nullptr);

  EXPECT_EQ(pictures[1].lang, LangForm::suffix);
  // bowl is a placeholder name for the SVG. An svg layer takes such free options, whereas a rect
  // reports an option it does not know.
  EXPECT_EQ(*pictures[1].layers[0].find("bowl"), "leaf");
  EXPECT_EQ(pictures[2].lang, LangForm::none);
  EXPECT_EQ(pictures[2].layers[0].args[0], "🍞");
}

// A faulty recipe, the line to be blamed and a part of the expected message.
struct BadCase {
  const char* text;
  int line;
  const char* message;
};

// Makes GoogleTest show the recipe text when a case fails.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.text;
}

class RecipeBadLine : public testing::TestWithParam<BadCase> {};

// Each mistake is reported once, at its line, and nothing else is reported.
TEST_P(RecipeBadLine, IsReportedOnceAtItsLine) {
  const BadCase& c = GetParam();
  Problems problems;
  parse_recipe(c.text, "bad.recipe", problems);
  ASSERT_EQ(problems.list().size(), 1u) << c.text;
  const std::string& report = problems.list()[0];
  // The file name and line must open the report; the message may stand anywhere after them.
  EXPECT_EQ(report.rfind("bad.recipe:" + std::to_string(c.line) + ": ", 0), 0u) << report;
  EXPECT_NE(report.find(c.message), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecipeBadLine,
    testing::Values(
        BadCase{"  rect fill=white\n", 1, "layer before any picture"},
        BadCase{"A/x 64x64\n  sgv a.svg\n", 2, "unknown layer 'sgv'"},
        BadCase{"A/x 64x\n  rect fill=white\n", 1, "bad size '64x'"},
        BadCase{"A/x 0x64\n  rect fill=white\n", 1, "bad size"},
        BadCase{"A/x 64x9000\n  rect fill=white\n", 1, "bad size"},
        BadCase{"A/x\n  rect fill=white\n", 1, "starts with its name and size"},
        BadCase{"/A/x 64x64\n  rect fill=white\n", 1, "bad picture name"},
        BadCase{"A/../x 64x64\n  rect fill=white\n", 1, "bad picture name"},
        BadCase{"A/x 64x64 lang=middle\n  rect fill=white\n", 1, "lang must be prefix or suffix"},
        BadCase{"A/x 64x64 depth=2\n  rect fill=white\n", 1, "unknown picture option 'depth'"},
        BadCase{"A/x 64x64\n  text \"open size=9\n", 2, "unterminated quote"},
        BadCase{"A/x 64x64\n  text a\"b\" size=9\n", 2, "a quote may only start a value"},
        BadCase{"A/x 64x64\n  text \"a\"b size=9\n", 2, "a closing quote must end its value"},
        BadCase{"A/x 64x64\n  rect fill=white fill=red\n", 2, "option 'fill' given twice"},
        BadCase{"A/x 64x64\n  rect fill=white depth=3\n", 2, "rect has no option 'depth'"},
        BadCase{"A/x 64x64\n  svg\n", 2, "svg takes 1 argument(s), got 0"},
        BadCase{"A/x 64x64\n  emoji a b\n", 2, "emoji takes 1 argument(s), got 2"},
        BadCase{"A/x 64x64\n  text size=9 \"late\"\n", 2, "argument 'late' after the options"},
        BadCase{"A/x 64x64\n  =x\n", 2, "unknown layer '=x'"},
        BadCase{"A/x 64x64\n\n# only a comment\nB/y 64x64\n  rect fill=white\n", 1,
                "A/x has no layers"},
        // Layers of a picture whose header is bad are not reported again.
        BadCase{"A/x 64x\n  sgv a.svg\n  rect nope=1\n", 1, "bad size"}));

// A name is one or more parts joined by single slashes, and a folder is optional. Empty parts,
// spaces and dots are refused, so a name can carry neither a file extension nor a step up to a
// parent folder.
TEST(RecipeName, AcceptsPathsUnderImagesOnly) {
  EXPECT_TRUE(valid_picture_name("Menu/e_col_hint"));
  EXPECT_TRUE(valid_picture_name("style-set"));
  EXPECT_FALSE(valid_picture_name(""));
  EXPECT_FALSE(valid_picture_name("Menu/"));
  EXPECT_FALSE(valid_picture_name("Menu//x"));
  EXPECT_FALSE(valid_picture_name("Menu/x.png"));
  EXPECT_FALSE(valid_picture_name("Menu/a b"));
}

}  // namespace
}  // namespace bake
