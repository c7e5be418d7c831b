// The lose and hint panels of a lost battle: which pictures each language
// gets, and a hint number with no picture leaving the panel empty.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/battle/ButtleHintView.h"
#include "game/battle/ButtleLoseView.h"
#include "game/common/Util.h"
#include "game_fixture.h"

namespace game {
namespace {

class BattlePanels : public test_support::GameFixture {
 protected:
  void Open(int language) {
    device_.language_code = language;
    StartWithScreen();
    world().load_scene_now(Util::SCENE_TEST);
    Run(0.1);
  }
  eng::UiImage& NewImage(const char* name, Sprite picture) {
    auto& image = world().create(name).add<eng::UiImage>();
    image.picture = std::move(picture);
    return image;
  }
  static std::string NameOf(const eng::UiImage& image) {
    return image.picture ? image.picture->name : "none";
  }
};

TEST_F(BattlePanels, LoseViewPicksTheButtonsOfTheLanguage) {
  const struct {
    int code;
    const char* hint;
    const char* retry;
  } cases[] = {{eng::kLanguageJapanese, "scene_hint", "scene_retry"},
               {eng::kLanguageEnglish, "e_col_hint", "e_retry"},
               {eng::kLanguageKorean, "k_col_hint", "k_retry"},
               {eng::kLanguageChineseSimplified, "s_col_hint", "s_retry"},
               {eng::kLanguageChineseTraditional, "t_col_hint", "t_retry"},
               // A language of none of the five (French): not Japanese, so
               // the pictures without a prefix, not the scene's.
               {1, "col_hint", "retry"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Open(c.code);
    auto& view = world().create("ButtleLoseView").add<ButtleLoseView>();
    // Stand-ins for the pictures the scene gives the buttons.
    eng::UiImage& hint = NewImage("HintBtn", LoadSprite("Buttle/frame"));
    hint.picture->name = "scene_hint";
    eng::UiImage& retry = NewImage("Retry", LoadSprite("Buttle/btn_ok"));
    retry.picture->name = "scene_retry";
    view.HintBtn = &hint;
    view.Retry = &retry;
    view.Show();
    EXPECT_EQ(NameOf(hint), c.hint);
    EXPECT_EQ(NameOf(retry), c.retry);
  }
}

TEST_F(BattlePanels, HintViewShowsTheHintOfTheBattleInTheLanguage) {
  const struct {
    int code, id;
    const char* picture;
  } cases[] = {{eng::kLanguageJapanese, 2, "hint_main"},
               {eng::kLanguageJapanese, 5, "hint_omake"},
               {eng::kLanguageEnglish, 3, "e_hint_men"},
               {eng::kLanguageKorean, 4, "k_hint_boss"},
               {eng::kLanguageChineseTraditional, 2, "t_hint_main"},
               // Hint 1 has no picture; numbers past the list or below it
               // leave the panel empty instead of reading past the list.
               {eng::kLanguageEnglish, 1, "none"},
               {eng::kLanguageJapanese, 6, "none"},
               {eng::kLanguageJapanese, 0, "none"},
               {eng::kLanguageJapanese, -3, "none"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.code << " hint " << c.id);
    Open(c.code);
    eng::Object& panel = world().create("ButtleHintView");
    auto& view = panel.add<ButtleHintView>();
    view.hintsp = {nullptr, LoadSprite("Buttle/hint_main"), LoadSprite("Buttle/hint_men"),
                   LoadSprite("Buttle/hint_boss"), LoadSprite("Buttle/hint_omake")};
    eng::UiImage& image = NewImage("HintImg", LoadSprite("Buttle/frame"));
    view.HintImg = &image;
    view.SetValue(c.id);
    EXPECT_EQ(NameOf(image), c.picture);
    view.SetStatus(false);
    EXPECT_FALSE(panel.active_self());
    view.SetStatus(true);
    EXPECT_TRUE(panel.active_self());
  }
}

}  // namespace
}  // namespace game
