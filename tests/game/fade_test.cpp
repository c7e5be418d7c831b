// The story picture's fader: its frame-by-frame steps and its page tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/ui/ui_image.h"
#include "game/common/Util.h"
#include "game/shell/opening/FadeController.h"
#include "game_fixture.h"

namespace game {
namespace {

// Drives a FadeController one headless frame at a time and checks the alpha it writes to a UI
// image and the picture it puts there. Make builds a new image and fader in the fixture's world,
// hands the fader pictures told apart by name, and runs the first frame; the tests then set the
// fader's public flags or call ChangeSprite and read the outcome. The ending pages also depend on
// MainController's static flags, and the last opening page on the device's language, so the tests
// set those before they call ChangeSprite.
FadeController::Sprite Named(const std::string& name) {
  return std::make_shared<eng::Picture>(name, nullptr, 1, 1, std::weak_ptr<const void>{});
}

class Fade : public test_support::GameFixture {
 protected:
  // A fader on its own picture, awake and past its first frame.
  FadeController& Make(bool ending, eng::Color color = {1, 1, 1, 1}) {
    // Start replaces the world and destroys the objects of the old one, so it runs just once per
    // test; another Make would add its picture to the same world.
    if (!HasGameWorld()) {
      Start();
      world().load_scene_now(Util::SCENE_TEST);  // brings the language object
    }
    eng::Object& o = world().create("OpeningImg");
    image_ = &o.add<eng::UiImage>();
    image_->color = color;
    FadeController& f = o.add<FadeController>();
    // The mode and the pictures must be in place before the frame below, which puts up page 1:
    // op01 for the opening, ed01_g for an ending with the MainController flags still at their
    // reset values.
    f.isEnding = ending;
    for (auto [slot, name] :
         {std::pair{&f.op01, "op01"},  {&f.op02, "op02"},           {&f.op03, "op03"},
          {&f.op04, "op04"},           {&f.op05, "op05"},           {&f.ed01_g, "ed01_g"},
          {&f.ed01_p, "ed01_p"},       {&f.ed02, "ed02"},           {&f.ed03, "ed03"},
          {&f.ed04, "ed04"},           {&f.ed05_g, "ed05_g"},       {&f.ed05_p, "ed05_p"},
          {&f.ed05_boss, "ed05_boss"}, {&f.ok_ed01_g, "ok_ed01_g"}, {&f.ok_ed01_p, "ok_ed01_p"},
          {&f.ex_ed01_g, "ex_ed01_g"}, {&f.ex_ed01_p, "ex_ed01_p"}, {&f.ex_ed02_g, "ex_ed02_g"},
          {&f.ex_ed02_p, "ex_ed02_p"}, {&f.ex_ed03_g, "ex_ed03_g"}, {&f.ex_ed03_p, "ex_ed03_p"},
          {&f.ex_ed04, "ex_ed04"}})
      *slot = Named(name);
    // The order matters: plain, English, Korean, Simplified, Traditional. The fader finds the
    // language's page by position, so two swapped entries would show the wrong page for both
    // languages.
    const char* op06[] = {"op06", "op06_e", "op06_k", "op06_s", "op06_t"};
    for (int i = 0; i < 5; ++i) f.op06[i] = Named(op06[i]);
    world().frame(eng::World::kHeadlessFrame);
    return f;
  }
  std::string Shown() const { return image_->picture ? image_->picture->name : "(none)"; }
  // Frames until the flag drops, at most `limit`.
  int FramesUntilDone(const bool& flag, int limit = 200) {
    // The flag comes by reference, so each pass sees what the last frame did to it. A flag already
    // down gives 0; one that never drops gives the limit, which fails the caller's count instead
    // of hanging the test.
    int n = 0;
    while (flag && n < limit) {
      world().frame(eng::World::kHeadlessFrame);
      ++n;
    }
    return n;
  }

  eng::UiImage* image_ = nullptr;
};

TEST_F(Fade, EachWayTakesFiftyOneFramesAndTheOvershootIsShown) {
  FadeController& f = Make(false, {1, 0.5f, 0.25f, 1});
  EXPECT_EQ(Shown(), "op01");
  EXPECT_FALSE(f.Busy());

  f.isFadeOut = true;
  // Alpha falls by 0.02 a frame from 1. Fifty steps bring it to about 0, which does not end the
  // fade; the fifty-first takes it to 1 - 51 * 0.02 = -0.02 and drops the flag.
  EXPECT_EQ(FramesUntilDone(f.isFadeOut), 51);
  EXPECT_FALSE(f.Loading);
  EXPECT_NEAR(f.alfa, -0.02f, 1e-4f);

  // Resets the fader's own alpha as well as the image's, and without waiting for a frame. Going up
  // from -0.02 instead, 51 steps would end near 1.00 and not at the 1.02 expected below.
  f.SetZeroAlfa();
  EXPECT_EQ(image_->color.a, 0.0f);
  f.isFadeIn = true;
  // Fifty additions of 0.02 stay just under 1 in float, so the fade is still running and Loading
  // is still up; step 51 ends both.
  for (int i = 0; i < 50; ++i) world().frame(eng::World::kHeadlessFrame);
  EXPECT_TRUE(f.isFadeIn);
  EXPECT_TRUE(f.Loading);
  EXPECT_LT(f.alfa, 1.0f);
  world().frame(eng::World::kHeadlessFrame);
  EXPECT_FALSE(f.isFadeIn);
  EXPECT_FALSE(f.Loading);
  EXPECT_NEAR(f.alfa, 1.02f, 1e-4f);
  // Only alpha moves, and it is applied unclamped.
  EXPECT_EQ(image_->color, (eng::Color{1, 0.5f, 0.25f, f.alfa}));
}

TEST_F(Fade, BothFlagsStepInTheSameFrame) {
  FadeController& f = Make(false);
  // Alpha is 1 here, so the frame goes 1.02, then 1.00. The order shows in the flag: stepping down
  // first would give 0.98, then 1.00, with no clear crossing of 1.
  const float before = f.alfa;
  f.isFadeIn = f.isFadeOut = true;
  world().frame(eng::World::kHeadlessFrame);
  EXPECT_FLOAT_EQ(f.alfa, before);  // one step up, then one down
  EXPECT_FALSE(f.isFadeIn);         // the step up crossed 1
  EXPECT_TRUE(f.isFadeOut);
}

TEST_F(Fade, OpeningPagesAndTheLastPageInTheDeviceLanguage) {
  FadeController& f = Make(false);
  for (int no = 1; no <= 5; ++no) {
    f.ChangeSprite(no);
    EXPECT_EQ(Shown(), "op0" + std::to_string(no));
  }
  struct Case {
    int language;
    const char* shown;
  };
  for (auto [language, shown] :
       {Case{eng::kLanguageKorean, "op06_k"}, Case{eng::kLanguageEnglish, "op06_e"},
        Case{eng::kLanguageChineseSimplified, "op06_s"},
        Case{eng::kLanguageChineseTraditional, "op06_t"}, Case{eng::kLanguageJapanese, "op06"},
        Case{eng::kLanguageChinese, "op06"}, Case{eng::kLanguageOther, "op06"}}) {
    // Changed after the fader woke, so the page has to follow the language at the time of each
    // ChangeSprite call.
    device_.language_code = language;
    f.ChangeSprite(6);
    EXPECT_EQ(Shown(), shown) << language;
  }
  f.ChangeSprite(7);
  f.ChangeSprite(0);
  EXPECT_EQ(Shown(), "op06");
}

TEST_F(Fade, EndingPagesFollowModeSideAndRank) {
  using M = MainController;
  FadeController& f = Make(true);
  EXPECT_EQ(Shown(), "ed01_g");
  struct Case {
    // In the noodle rows (men set) page 1 follows the stage: 1 takes ex_ed01, 2 takes ex_ed02, 3
    // and 4 take ex_ed03, and the boss row takes ex_ed04.
    bool gohan, omake, men, ramen, boss;
    int stage, no;
    const char* shown;
  };
  const Case cases[] = {
      {true, false, false, false, false, 5, 1, "ed01_p"},  // main story: the rival's page
      {false, false, false, false, false, 5, 1, "ed01_g"},
      {true, true, false, false, false, 5, 1, "ok_ed01_g"},
      {false, true, false, false, false, 5, 1, "ok_ed01_p"},
      {false, false, true, false, true, 4, 1, "ex_ed04"},
      {false, false, true, true, false, 1, 1, "ex_ed01_g"},
      {false, false, true, false, false, 2, 1, "ex_ed02_p"},
      {false, false, true, false, false, 4, 1, "ex_ed03_p"},
      {false, false, true, true, false, 3, 1, "ex_ed03_g"},
      {true, false, false, false, false, 5, 2, "ed02"},
      {false, false, true, false, true, 4, 3, "ed03"},
      {false, true, false, false, false, 5, 4, "ed04"},
      {true, false, false, false, false, 5, 5, "ed05_g"},
      {false, true, false, false, false, 5, 5, "ed05_p"},
      {false, false, true, true, false, 2, 5, "ed05_g"},
      {true, false, true, false, false, 2, 5, "ed05_p"},  // pasta, whatever the old side
      {false, false, true, false, true, 4, 5, "ed05_boss"},
  };
  for (const Case& c : cases) {
    // These flags are static and outlive a row, so each row writes all of them; one left over from
    // the row before could pick another page.
    M::ismodegohan = c.gohan;
    M::isomakemode = c.omake;
    M::ismenmode = c.men;
    M::isramen = c.ramen;
    // Derived, since a noodle row that is neither ramen nor boss is pasta. That way exactly one of
    // the three sides is set in each noodle row, and none in the others.
    M::ispasta = c.men && !c.ramen && !c.boss;
    M::isboss = c.boss;
    M::selectStage = c.stage;
    f.ChangeSprite(c.no);
    EXPECT_EQ(Shown(), c.shown) << "page " << c.no << " stage " << c.stage;
  }
  f.ChangeSprite(6);  // no such page: the picture stays
  EXPECT_EQ(Shown(), "ed05_boss");
}

}  // namespace
}  // namespace game
