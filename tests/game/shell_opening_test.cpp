// The opening story: six pages, their pictures, captions and sounds, the taps
// it takes and the ones it ignores, and the title at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/shell/opening/FadeController.h"
#include "game/shell/opening/OpeningManager.h"
#include "game_fixture.h"

namespace game {
namespace {

using Journal = std::vector<std::string>;
constexpr double kFrame = eng::World::kHeadlessFrame;
const char* const kCaptions[] = {"Op01_1", "Op01_2", "Op02", "Op03", "Op04"};

class Story : public test_support::GameFixture {
 protected:
  void Open() {
    StartWithScreen();
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_OPENNING));
    world().frame(kFrame);
  }
  OpeningManager& Manager() { return *world().find_of_type<OpeningManager>(); }
  FadeController& Fader() { return *world().find_of_type<FadeController>(); }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  std::string Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    if (!o || !o->active()) return "(hidden)";
    const auto& p = o->get<eng::UiImage>()->picture;
    return p ? p->name : "(none)";
  }
  void Tap() { world().find("TapScreen")->get<eng::Button>()->click(); }
};

TEST_F(Story, SixPagesWithTheirCaptionsAndSoundsThenTheTitle) {
  device_.language_code = eng::kLanguageKorean;
  Open();
  struct Page {
    const char* picture;
    std::vector<std::pair<const char*, const char*>> captions;
    Journal sounds;
  };
  const Page pages[] = {
      {"op01", {{"Op01_1", "text01_1_k"}, {"Op01_2", "text01_2_k"}}, {"se:6"}},
      {"op02", {}, {"se:7"}},
      {"op03", {{"Op02", "text02_k"}}, {"se:8"}},
      {"op04", {{"Op03", "text03_k"}}, {"se:9"}},
      {"op05", {{"Op04", "text04_k"}}, {"se:10"}},
      {"op06_k", {}, {}},
  };
  for (int n = 0; n < 6; ++n) {
    SCOPED_TRACE("page " + std::to_string(n));
    const Page& page = pages[n];
    // Captions come with the page being ready, a second after its step began.
    for (const char* caption : kCaptions) EXPECT_EQ(Shown(caption), "(hidden)") << caption;
    Run(1.0);
    EXPECT_EQ(Manager().PageNo, n);
    EXPECT_TRUE(Manager().FinishFadeIn);
    EXPECT_EQ(Shown("OpeningImg"), page.picture);
    for (const char* caption : kCaptions) {
      std::string expected = "(hidden)";
      for (auto [name, picture] : page.captions)
        if (std::string(name) == caption) expected = picture;
      EXPECT_EQ(Shown(caption), expected) << caption;
    }
    Journal sounds = page.sounds;
    if (n > 0) sounds.insert(sounds.begin(), "se:1");  // the tap that turned the page
    EXPECT_EQ(Sounds(), sounds);
    Tap();
    world().frame(kFrame);
    for (const char* caption : kCaptions) EXPECT_EQ(Shown(caption), "(hidden)") << caption;
    if (n < 5) Run(1.0);  // the page fades out, and the next one starts by itself
  }
  EXPECT_EQ(world().scene_name(), Util::SCENE_OPENNING);
  Run(1.0);
  EXPECT_EQ(world().scene_name(), Util::SCENE_TITLE);
}

TEST_F(Story, TapsWhileAPageMovesOrWithinASecondOfAStepAreIgnored) {
  Open();
  // The first page rises from nothing: the fader had its colour before the story began.
  EXPECT_TRUE(Fader().isFadeIn);
  EXPECT_LT(Fader().alfa, 0.1f);
  Sounds();
  Tap();
  Run(0.9);  // the fade is over, the step's second is not
  EXPECT_FALSE(Fader().Busy());
  Tap();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(Manager().FinishFadeIn);

  Run(0.15);
  Tap();
  EXPECT_EQ(Manager().PageNo, 1);
  world().frame(kFrame);
  Tap();  // fading out
  Run(0.9);
  Tap();  // faded out, still within the second
  EXPECT_EQ(Sounds(), (Journal{"se:1"}));
  Run(0.15);
  // The next page is on its way in without a tap, and taps are ignored again.
  EXPECT_TRUE(Fader().isFadeIn);
  Tap();
  Run(1.0);
  EXPECT_EQ(Manager().PageNo, 1);
  EXPECT_TRUE(Manager().FinishFadeIn);
  EXPECT_EQ(Sounds(), (Journal{"se:7"}));
}

}  // namespace
}  // namespace game
