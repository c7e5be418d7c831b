/*
 * These tests cover how one picture becomes five language variants. The first group checks the
 * naming rule alone, for the prefix and suffix forms. The second sends a recipe through the parser
 * and the compiler and checks that each variant gets its own name, words and font face, in a fixed
 * order.
 */
#include "lang.h"

#include <gtest/gtest.h>

#include "compile.h"

namespace bake {
namespace {

// A base name, where the letter goes, the language, and the file name that must result.
struct NameCase {
  const char* base;
  LangForm form;
  Lang lang;
  const char* expected;
};

class VariantName : public testing::TestWithParam<NameCase> {};

// Japanese keeps the bare name in both forms; the other four languages add their letter and an
// underscore.
TEST_P(VariantName, PutsTheLetterWhereTheGameLooks) {
  const NameCase& c = GetParam();
  EXPECT_EQ(variant_name(c.base, c.form, c.lang), c.expected);
}

// "logo" has no folder, so its letter goes at the very start.
INSTANTIATE_TEST_SUITE_P(
    Forms, VariantName,
    testing::Values(NameCase{"Menu/col_hint", LangForm::prefix, Lang::ja, "Menu/col_hint"},
                    NameCase{"Menu/col_hint", LangForm::prefix, Lang::en, "Menu/e_col_hint"},
                    NameCase{"Menu/col_hint", LangForm::prefix, Lang::ko, "Menu/k_col_hint"},
                    NameCase{"Menu/col_hint", LangForm::prefix, Lang::zh_hans, "Menu/s_col_hint"},
                    NameCase{"Menu/col_hint", LangForm::prefix, Lang::zh_hant, "Menu/t_col_hint"},
                    // Only the file name takes the prefix, never a folder.
                    NameCase{"Zukan/Sub/item", LangForm::prefix, Lang::en, "Zukan/Sub/e_item"},
                    NameCase{"logo", LangForm::prefix, Lang::ko, "k_logo"},
                    NameCase{"Ending/end_1", LangForm::suffix, Lang::ja, "Ending/end_1"},
                    NameCase{"Ending/end_1", LangForm::suffix, Lang::en, "Ending/end_1_e"},
                    NameCase{"Ending/end_1", LangForm::suffix, Lang::ko, "Ending/end_1_k"},
                    NameCase{"Ending/end_1", LangForm::suffix, Lang::zh_hans, "Ending/end_1_s"},
                    NameCase{"Ending/end_1", LangForm::suffix, Lang::zh_hant, "Ending/end_1_t"}));

// One localized line becomes five pictures, each with its own words and the
// CJK face that draws its language's glyph shapes.
TEST(LocalizedPicture, ExpandsIntoFiveJobsWithTheirOwnText) {
  // The button gives a string for each language. The ending gives one bare argument, which all
  // five variants share. Chara/pan has no lang option and stays a single picture.
  Problems problems;
  auto pictures = parse_recipe(
      "Common/btn_start 640x200 lang=prefix\n"
      "  text j=スタート e=START k=시작 s=开始 t=開始 size=96 color=#ffffff\n"
      "Ending/end_title 640x200 lang=suffix\n"
      "  text 60 size=96 color=#ffffff\n"
      "Chara/pan 400x400\n"
      "  rect fill=#ffffff\n",
      "x.recipe", problems);
  // An empty palette and a reader that finds nothing are enough, because the recipe uses literal
  // colours and draws no SVG.
  auto jobs = compile(
      pictures, Palette{}, [](const std::string&) { return std::nullopt; }, problems);
  ASSERT_TRUE(problems.empty()) << problems.list()[0];

  struct Expect {
    const char* name;
    const char* text;
    int face;
  };
  // The order matters, since jobs are compared by index: recipe order first, then Japanese,
  // English, Korean, Simplified and Traditional Chinese. Japanese and English share face 0, and
  // the others take 1, 2 and 3.
  const Expect expected[] = {
      {"Common/btn_start", "スタート", 0}, {"Common/e_btn_start", "START", 0},
      {"Common/k_btn_start", "시작", 1},   {"Common/s_btn_start", "开始", 2},
      {"Common/t_btn_start", "開始", 3},   {"Ending/end_title", "60", 0},
      {"Ending/end_title_e", "60", 0},     {"Ending/end_title_k", "60", 1},
      {"Ending/end_title_s", "60", 2},     {"Ending/end_title_t", "60", 3},
  };
  // Two localized pictures of five and one plain one make 11. The check must stop the test, as the
  // lines below index up to 10.
  ASSERT_EQ(jobs.size(), 11u);
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(jobs[i].name, expected[i].name);
    // Throws if the first layer is not text, so the layer kind is checked too.
    const auto& text = std::get<TextDraw>(jobs[i].layers[0].draw);
    EXPECT_EQ(text.text, expected[i].text);
    EXPECT_EQ(text.face, expected[i].face);
  }
  EXPECT_EQ(jobs[10].name, "Chara/pan");
}

}  // namespace
}  // namespace bake
