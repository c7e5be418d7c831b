/*
 * These tests compile short recipe texts against a fixed palette and two in-memory SVG files, then
 * check the resulting jobs or the one problem reported. The helper sends the palette parser, the
 * recipe parser and the compiler through the same problem list, so a complaint from any stage
 * shows up in the count. The good cases look inside the compiled layers. The bad cases are a table
 * of recipe, line and message.
 */
#include "compile.h"

#include <gtest/gtest.h>

#include <map>

namespace bake {
namespace {

// Keys are paths inside the svg folder, as a recipe writes them; the reports put svg/ in front.
// The first file has three placeholders, so a layer must give skin and line, while ink can come
// from the palette.
std::map<std::string, std::string> svg_files() {
  return {
      {"body.svg", R"(<svg><rect fill="{ink}" stroke="{skin}" stroke-width="{line}"/></svg>)"},
      {"styled.svg", R"(<svg><style>rect { fill: red }</style><rect/></svg>)"},
  };
}

// Both results travel together, so a test can rule out problems before it indexes into the jobs.
struct Compiled {
  std::vector<Job> jobs;
  Problems problems;
};

// Runs the whole path from text to jobs. The recipe is always called x.recipe, and the expected
// reports rely on that name.
Compiled compile_text(const std::string& text) {
  Compiled out;
  // veil is the one colour here with an alpha below ff, which the opaque-only SVG case needs.
  Palette palette =
      Palette::parse("ink #4A2A1A\nwhite #FFFFFF\nveil #FFFFFF80\n", "p.txt", out.problems);
  auto pictures = parse_recipe(text, "x.recipe", out.problems);
  auto files = svg_files();
  out.jobs = compile(
      pictures, palette,
      [&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        // No value means the file does not exist, and the compiler turns that into "svg file not
        // found".
        if (it == files.end()) return std::nullopt;
        return it->second;
      },
      out.problems);
  return out;
}

TEST(CompileSvg, FillsPlaceholdersFromTheLayerThenThePalette) {
  auto c = compile_text(
      "A/x 64x64\n"
      "  svg body.svg skin=white line=2.5\n"
      "  svg body.svg skin=#102030 line=4 ink=white\n"
      "  svg styled.svg\n");
  ASSERT_TRUE(c.problems.empty()) << c.problems.list()[0];
  // std::get throws if the layer is not an SVG, so a wrong layer kind fails the test as well.
  auto source = [&](int i) { return std::get<SvgDraw>(c.jobs[0].layers[i].draw).source; };
  // ink comes from the palette in lower case, skin=white is looked up to #ffffff, and the number
  // 2.5 goes in as written.
  EXPECT_EQ(source(0), R"(<svg><rect fill="#4a2a1a" stroke="#ffffff" stroke-width="2.5"/></svg>)");
  // The layer's own ink=white wins over the palette's ink, and a literal colour works where a name
  // does.
  EXPECT_EQ(source(1), R"(<svg><rect fill="#ffffff" stroke="#102030" stroke-width="4"/></svg>)");
  // Braces that are not placeholders are left alone.
  EXPECT_EQ(source(2), svg_files()["styled.svg"]);
}

// box_k replaces the whole box for Korean only. The other four variants keep box=0,0,64,32.
TEST(CompileText, ALanguageMayPlaceItsWordsInABoxOfItsOwn) {
  auto c = compile_text(
      "A/x 64x64 lang=prefix\n"
      "  text j=a e=b k=c s=d t=e box=0,0,64,32 box_k=8,4,40,20 size=9 color=ink\n");
  ASSERT_TRUE(c.problems.empty()) << c.problems.list()[0];
  ASSERT_EQ(c.jobs.size(), 5u);
  for (const Job& job : c.jobs) {
    SCOPED_TRACE(job.name);
    const Box& b = job.layers[0].box;
    // The prefix form puts the letter before the last part of the name, so the Korean variant of
    // A/x is A/k_x.
    const bool korean = job.name == "A/k_x";
    EXPECT_EQ(b.x, korean ? 8 : 0);
    EXPECT_EQ(b.w, korean ? 40 : 64);
    EXPECT_EQ(b.h, korean ? 20 : 32);
  }
}

// One faulty recipe, the line its report must carry, and a piece of the message that must appear
// in it.
struct BadValue {
  const char* text;
  int line;
  const char* message;
};

// GoogleTest finds this by argument type and prints the recipe text instead of the raw bytes of
// the struct.
void PrintTo(const BadValue& c, std::ostream* os) {
  *os << c.text;
}

class CompileBadValue : public testing::TestWithParam<BadValue> {};

TEST_P(CompileBadValue, IsReportedOnceAtItsLine) {
  const BadValue& v = GetParam();
  auto c = compile_text(v.text);
  // Exactly one report: a fault must neither go unseen nor set off follow-up reports. It also
  // guards the index below.
  ASSERT_EQ(c.problems.list().size(), 1u) << v.text;
  const std::string& report = c.problems.list()[0];
  EXPECT_EQ(report.rfind("x.recipe:" + std::to_string(v.line) + ": ", 0), 0u) << report;
  EXPECT_NE(report.find(v.message), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Values, CompileBadValue,
    testing::Values(
        BadValue{"A/x 64x64\n  svg missing.svg\n", 2, "svg file not found: svg/missing.svg"},
        BadValue{"A/x 64x64\n  svg ../body.svg\n", 2, "inside the svg folder"},
        BadValue{"A/x 64x64\n  svg body.png\n", 2, "wants a .svg path"},
        BadValue{"A/x 64x64\n  svg body.svg line=1\n", 2,
                 "svg/body.svg uses {skin}, which neither this layer nor the palette gives"},
        BadValue{"A/x 64x64\n  svg body.svg skin=ink line=1 hat=white\n", 2,
                 "svg/body.svg has no {hat}"},
        BadValue{"A/x 64x64\n  svg body.svg skin=inkk line=1\n", 2, "unknown colour 'inkk'"},
        BadValue{"A/x 64x64\n  svg body.svg skin=veil line=1\n", 2,
                 "{skin}: SVG colours here are opaque"},
        BadValue{"A/x 64x64\n  svg body.svg skin=ink@50 line=1\n", 2, "opaque"},
        BadValue{"A/x 64x64\n  svg body.svg skin=ink line=\"1\\\"/>\"\n", 2,
                 "{line} takes a colour or a number"},
        BadValue{"A/x 64x64\n  rect radius=4\n", 2, "rect needs fill="},
        BadValue{"A/x 64x64\n  rect fill=ink box=0,0,10\n", 2, "a box is X,Y,W,H"},
        BadValue{"A/x 64x64\n  rect fill=ink box=0,0,0,10\n", 2, "a box is X,Y,W,H"},
        BadValue{"A/x 64x64\n  rect fill=ink radius=-1\n", 2, "radius is a number"},
        BadValue{"A/x 64x64\n  rect fill=ink outline=3\n", 2, "an outline is WIDTH:COLOR"},
        BadValue{"A/x 64x64\n  rect fill=ink outline=0:ink\n", 2, "an outline is WIDTH:COLOR"},
        BadValue{"A/x 64x64\n  rect fill=ink shadow=1:ink\n", 2, "a shadow is DX,DY[,BLUR]:COLOR"},
        BadValue{"A/x 64x64\n  rect fill=ink shadow=1,2,-3:ink\n", 2, "a shadow is"},
        BadValue{"A/x 64x64\n  rect fill=ink:white:up\n", 2, "bad gradient angle 'up'"},
        BadValue{"A/x 64x64\n  rect fill=ink:white:90:1\n", 2, "a fill is COLOR or TOP:BOTTOM"},
        BadValue{"A/x 64x64\n  text hi color=ink\n", 2, "text needs size="},
        BadValue{"A/x 64x64\n  text hi size=9\n", 2, "text needs color="},
        BadValue{"A/x 64x64\n  text hi size=9 color=ink font=italic\n", 2,
                 "font is bold or regular"},
        BadValue{"A/x 64x64\n  text hi size=9 color=ink align=up\n", 2,
                 "align is left, center or right"},
        BadValue{"A/x 64x64\n  text e=hi size=9 color=ink\n", 2,
                 "A/x has no lang=prefix or lang=suffix"},
        // Missing in one language: one report, not one per variant.
        BadValue{"A/x 64x64 lang=prefix\n  text e=hi k=hi s=hi t=hi size=9 color=ink\n", 2,
                 "text has no string for j="},
        BadValue{"A/x 64x64\n  pic B/y\n", 2, "no picture named 'B/y'"},
        BadValue{"A/x 64x64\n  pic B/y\nB/y 64x64\n  pic A/x\n", 4,
                 "B/y draws A/x, which draws it back"},
        BadValue{"A/x 64x64\n  pic A/x\n", 2, "A/x draws A/x"},
        BadValue{"A/x 64x64\n  rect fill=ink\nA/x 32x32\n  rect fill=ink\n", 3,
                 "A/x is already made at x.recipe:1"},
        BadValue{"A/e_x 64x64\n  rect fill=ink\nA/x 64x64 lang=prefix\n  rect fill=ink\n", 3,
                 "A/e_x is already made at x.recipe:1"}));

}  // namespace
}  // namespace bake
