// The five-language rule and its queries.
#include <gtest/gtest.h>

#include "game/common/LocalizeUtil.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

// Checks how a device language code becomes one of five Lang values and how the language queries
// answer. The parameterised suite sets the code before the game starts, loads a scene, then reads
// CurrentLang, isJapanese and PickLang. The DevHost test runs with platform code 0, where the Set
// calls decide the language.
struct LangCase {
  int code;
  Lang expected;
  bool japanese;
};

class FiveLanguageRule : public test_support::GameFixture,
                         public ::testing::WithParamInterface<LangCase> {};

TEST_P(FiveLanguageRule, PicksTheVariantOfTheDeviceLanguage) {
  device_.language_code = GetParam().code;
  Start();
  world().load_scene_now(Util::SCENE_TEST);
  EXPECT_EQ(CurrentLang(), GetParam().expected);
  EXPECT_EQ(LocalizeUtil::Instance()->isJapanese(), GetParam().japanese);
  // The expected letter is cut from "jekst" at the enum's numeric value, which ties the order of
  // Lang to PickLang's arguments: Lang::K must be 2 to give "k".
  EXPECT_EQ(std::string(PickLang<std::string>("j", "e", "k", "s", "t")),
            std::string("jekst").substr(static_cast<int>(GetParam().expected), 1));
}

// Codes 6 and 14 fall back to the J texts, yet isJapanese stays false for them; only 22 gives
// both.
INSTANTIATE_TEST_SUITE_P(
    Codes, FiveLanguageRule,
    ::testing::Values(LangCase{10, Lang::E, false}, LangCase{22, Lang::J, true},
                      LangCase{23, Lang::K, false}, LangCase{40, Lang::S, false},
                      LangCase{41, Lang::T, false}, LangCase{6, Lang::J, false},
                      LangCase{14, Lang::J, false}),
    [](const auto& info) { return "code" + std::to_string(info.param.code); });

using DevHost = test_support::GameFixture;

TEST_F(DevHost, AnswersFromTheForcedLanguage) {
  // Code 10 means English in the suite above, but here it has no effect.
  device_.platform_code = 0;
  device_.language_code = 10;
  Start();
  world().load_scene_now(Util::SCENE_TEST);
  LocalizeUtil& l = *LocalizeUtil::Instance();
  EXPECT_FALSE(l.isEnglish());  // not set yet: every query is false
  EXPECT_FALSE(l.isJapanese());
  EXPECT_EQ(CurrentLang(), Lang::J);
  l.SetKorea();
  EXPECT_TRUE(l.isKorea());
  EXPECT_EQ(CurrentLang(), Lang::K);
  l.SetJp();
  EXPECT_TRUE(l.isJapanese());
  EXPECT_FALSE(l.isChinese());
  EXPECT_STREQ(LangPrefix(Lang::T), "t_");
  EXPECT_STREQ(LangSuffix(Lang::S), "_s");
}

}  // namespace
}  // namespace game
