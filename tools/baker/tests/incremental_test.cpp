/*
 * Each case bakes a small world once, changes one input, plans a second bake and compares what is
 * redrawn and removed with the expected names. The world holds the recipe, palette, SVG sources
 * and baker version as plain values, and compiles them afresh whenever jobs are asked for. The
 * first plan yields a manifest, which is written out and parsed back before the second plan reads
 * it. Nothing is drawn; only the planning is tested. A last test feeds the manifest parser broken
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "compile.h"
#include "manifest.h"

namespace bake {
namespace {

// The inputs of one bake: what the baker reads, and which baked files exist.
struct World {
  // Eight pictures come out of this: two characters, five language variants of the button, and the
  // logo. The logo draws Chara/gohan, so a change in face.svg has to travel through gohan to reach
  // it.
  std::string recipe =
      "Chara/gohan 400x400\n"
      "  svg gohan.svg\n"
      "  svg face.svg\n"
      "Chara/pan 400x400\n"
      "  svg pan.svg\n"
      "  svg face.svg\n"
      "Common/btn_start 640x200 lang=prefix\n"
      "  rect fill=tomato\n"
      "  text j=スタート e=START k=시작 s=开始 t=開始 size=96 color=white\n"
      "Title/logo 800x400\n"
      "  pic Chara/gohan box=0,0,400,400\n"
      "  text Logo size=40 color=white\n";
  // rice is used only by gohan.svg and ink only by face.svg, so changing one colour has a known
  // reach.
  std::string palette = "tomato #FF9248\nwhite #FFFFFF\nrice #FFFDF8\nink #4A2A1A\n";
  // pan.svg writes its colour out and names no palette entry, so palette changes can reach
  // Chara/pan only through face.svg.
  std::map<std::string, std::string> svgs = {
      {"gohan.svg", R"(<svg><path fill="{rice}"/></svg>)"},
      {"pan.svg", R"(<svg><path fill="#d08438"/></svg>)"},
      {"face.svg", R"(<svg><path fill="{ink}"/></svg>)"},
  };
  // Stands for the version of the baker itself; a different number must redraw everything.
  uint64_t baker = 1;
  // Names of pictures whose baked file counts as gone in the second bake.
  std::set<std::string> missing_files;

  // Compiles from the current field values on each call, so calling it before and after a change
  // gives the two states to compare.
  std::vector<Job> jobs() const {
    Problems problems;
    Palette p = Palette::parse(palette, "palette.txt", problems);
    auto pictures = parse_recipe(recipe, "x.recipe", problems);
    auto out = compile(
        pictures, p,
        [this](const std::string& path) -> std::optional<std::string> {
          auto it = svgs.find(path);
          if (it == svgs.end()) return std::nullopt;
          return it->second;
        },
        problems);
    // The streamed message is evaluated only on failure, so list()[0] is not touched when the list
    // is empty.
    EXPECT_TRUE(problems.empty()) << problems.list()[0];
    return out;
  }
};

// Replaces the first match only, so `from` must be long enough to hit the intended place.
void replace(std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  // Without this check a pattern that no longer matches would leave the world unchanged, and the
  // case would test nothing. A fatal failure leaves this function but not its caller.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// One edit to the world and the exact sets of picture names it may cause to be drawn or deleted.
struct Change {
  const char* what;
  std::function<void(World&)> apply;
  std::set<std::string> redrawn;
  std::set<std::string> removed;
};

class Incremental : public testing::TestWithParam<Change> {};

// Bakes once, applies the change, then asks what must be drawn again.
TEST_P(Incremental, RedrawsOnlyWhatTheChangeTouches) {
  const Change& change = GetParam();
  World world;
  std::vector<Job> before = world.jobs();
  // An empty manifest and no existing files stand for a first build, so each job must be planned.
  Plan first = plan(before, {}, world.baker, [](const std::string&) { return false; });
  ASSERT_EQ(first.draw.size(), before.size());
  // The manifest goes through its file form, as it does between two builds.
  Manifest last = parse_manifest(format_manifest(first.next));
  // If the file form lost or altered an entry, the second plan would redraw pictures for the wrong
  // reason.
  ASSERT_EQ(last, first.next);

  change.apply(world);
  std::vector<Job> after = world.jobs();
  // After the first bake a picture's file counts as present unless the change listed it as
  // missing.
  Plan second = plan(after, last, world.baker,
                     [&](const std::string& name) { return !world.missing_files.count(name); });
  std::set<std::string> redrawn;
  // The plan holds indexes into the job list it was given, so they must be looked up in `after`,
  // not `before`.
  for (size_t i : second.draw) redrawn.insert(after[i].name);
  EXPECT_EQ(redrawn, change.redrawn);
  EXPECT_EQ(std::set<std::string>(second.remove.begin(), second.remove.end()), change.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Incremental,
    testing::Values(
        Change{"nothing", [](World&) {}, {}, {}},
        Change{"comments, blank lines and option order",
               [](World& w) {
                 // The two added lines move the rest of the recipe down, so this also shows that
                 // line numbers do not count as a change.
                 w.recipe = "# the table\n\n" + w.recipe;
                 replace(w.recipe, "size=40 color=white", "color=white   size=40");
               },
               {},
               {}},
        Change{"one layer line",
               [](World& w) {
                 replace(w.recipe, "  svg pan.svg\n", "  svg pan.svg box=10,10,380,380\n");
               },
               {"Chara/pan"},
               {}},
        Change{"the Korean label only",
               [](World& w) { replace(w.recipe, "k=시작", "k=\"시작!\""); },
               {"Common/k_btn_start"},
               {}},
        Change{"a layer every language shares",
               [](World& w) { replace(w.recipe, "fill=tomato\n", "fill=tomato:white\n"); },
               {"Common/btn_start", "Common/e_btn_start", "Common/k_btn_start",
                "Common/s_btn_start", "Common/t_btn_start"},
               {}},
        Change{"a drawn picture redraws the pictures showing it",
               [](World& w) { w.svgs["gohan.svg"] = R"(<svg><circle fill="{rice}"/></svg>)"; },
               {"Chara/gohan", "Title/logo"},
               {}},
        Change{"an SVG two pictures use",
               [](World& w) { w.svgs["face.svg"] = R"(<svg><circle fill="{ink}"/></svg>)"; },
               {"Chara/gohan", "Chara/pan", "Title/logo"},
               {}},
        Change{"a palette colour reaches the SVGs that name it",
               [](World& w) { replace(w.palette, "rice #FFFDF8", "rice #FFFFFF"); },
               {"Chara/gohan", "Title/logo"},
               {}},
        Change{"a palette colour nothing uses",
               [](World& w) { w.palette += "leaf #86C96F\n"; },
               {},
               {}},
        Change{"a baked file went missing",
               [](World& w) { w.missing_files.insert("Common/s_btn_start"); },
               {"Common/s_btn_start"},
               {}},
        Change{"a picture removed from the recipe",
               [](World& w) {
                 // Chara/gohan stays untouched: losing a picture that draws it does not change it.
                 replace(w.recipe,
                         "Title/logo 800x400\n  pic Chara/gohan box=0,0,400,400\n  text Logo "
                         "size=40 color=white\n",
                         "");
               },
               {},
               {"Title/logo"}},
        Change{
            "a picture renamed",
            [](World& w) { replace(w.recipe, "Chara/pan 400x400", "Chara/pan_normal_1 400x400"); },
            {"Chara/pan_normal_1"},
            {"Chara/pan"}},
        Change{"a new baker",
               [](World& w) { w.baker = 2; },
               {"Chara/gohan", "Chara/pan", "Common/btn_start", "Common/e_btn_start",
                "Common/k_btn_start", "Common/s_btn_start", "Common/t_btn_start", "Title/logo"},
               {}}),
    [](const testing::TestParamInfo<Change>& info) {
      // GoogleTest accepts only letters, digits and underscores in a test name, and names must
      // differ within the suite. "one layer line" becomes one_layer_line.
      std::string name = info.param.what;
      // isalnum is undefined for negative values, hence the cast to unsigned char.
      std::replace_if(
          name.begin(), name.end(),
          [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

// A good line is a hexadecimal number, a space and a name. The bad ones have a number that is not
// hex, no name, or nothing at all, and each is dropped without losing its neighbours.
TEST(Manifest, SkipsDamagedLines) {
  Manifest m = parse_manifest(
      "00000000000000ff Chara/gohan\n"
      "zz Chara/pan\n"
      "0000000000000001\n"
      "\n"
      "0000000000000002 Common/btn_start");
  // The last entry counts although its line has no newline at the end.
  EXPECT_EQ(m, (Manifest{{"Chara/gohan", 0xff}, {"Common/btn_start", 2}}));
}

}  // namespace
}  // namespace bake
