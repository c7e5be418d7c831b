// The frame every main-mode stage runs in, seen through rice stage 1: the
// rule card and banner in the device's language, the order and timing of
// rule card, banner and play, the clock and its end, continues and leaving.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/MainController.h"
#include "gohan01_fixture.h"

namespace game {
namespace {

using Mode = GameManager::GAME_MODE;
using test_support::Journal;
constexpr double kFrame = eng::World::kHeadlessFrame;

// Adds lookups of pictures and texts to the rice stage fixture, and a way to reach play frame by
// frame when the exact moment matters.
class StageFrame : public test_support::Gohan01Fixture {
 protected:
  std::string PictureOf(const char* name) {
    eng::Object* o = world().find(name, true);
    const auto& p = o->get<eng::UiImage>()->picture;
    return p ? p->name : "(none)";
  }
  std::string TextOf(const char* name) {
    return world().find(name, true)->get<eng::UiText>()->text;
  }
  // Frames until play begins; the frame in which it does is the last run.
  void RunUntilPlay() {
    // The limit of 400 frames makes a stage that never starts fail the assertion below instead of
    // looping forever.
    for (int i = 0; i < 400 && !M().IsPlaying(); ++i) world().frame(kFrame);
    ASSERT_TRUE(M().IsPlaying());
  }
};

// Only Japanese has a name picture of its own, stage_name_j; the other four share stage_name.
// Rules and banner carry the language prefix, and the Japanese ones have none.
TEST_F(StageFrame, RuleCardAndBannerSpeakTheDevicesLanguage) {
  struct Case {
    int language;
    const char *name, *rules, *banner;
  };
  const Case cases[] = {
      {eng::kLanguageJapanese, "stage_name_j", "rule_text", "start_banner"},
      {eng::kLanguageEnglish, "stage_name", "e_rule_text", "e_start_banner"},
      {eng::kLanguageKorean, "stage_name", "k_rule_text", "k_start_banner"},
      {eng::kLanguageChineseSimplified, "stage_name", "s_rule_text", "s_start_banner"},
      {eng::kLanguageChineseTraditional, "stage_name", "t_rule_text", "t_start_banner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    device_.language_code = c.language;
    Open();
    EXPECT_EQ(PictureOf("Rule_StageName"), c.name);
    EXPECT_EQ(PictureOf("Rule_Text"), c.rules);
    M().GameStart();
    // One frame past the delay, so the banner is already up when it is checked.
    Run(GameManager::kBannerDelay + kFrame);
    EXPECT_TRUE(Shown("StartText"));
    EXPECT_EQ(PictureOf("StartText"), c.banner);
  }
}

// The tap is time zero: the banner comes one second later and play starts at three, each within
// one frame.
TEST_F(StageFrame, RuleCardThenBannerThenPlay) {
  Open();
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"bgm:2"}));
  EXPECT_TRUE(Shown("CanvasRule"));
  for (const char* hidden : {"CanvasUI", "CanvasGame", "player", "Life01", "Life02", "Life03"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  Run(5);
  EXPECT_EQ(M().gameMode, Mode::RULE) << "play waits for the tap";

  M().GameStart();
  M().GameStart();  // a second tap changes nothing
  EXPECT_FALSE(Shown("CanvasRule"));
  EXPECT_TRUE(Shown("CanvasUI"));
  for (const char* hidden : {"BackButton", "ScoreText", "TimerText", "StartText"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  // A single stop and se:1 for two calls shows that the second was ignored.
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"stop", "se:1"}));

  const double tapped = world().time();
  while (!Shown("StartText")) world().frame(kFrame);
  EXPECT_NEAR(world().time() - tapped, 1.0, kFrame);
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:2"}));
  EXPECT_FALSE(Shown("BackButton"));

  RunUntilPlay();
  EXPECT_NEAR(world().time() - tapped, 3.0, kFrame);
  EXPECT_FALSE(Shown("StartText"));
  for (const char* shown : {"BackButton", "ScoreText", "TimerText", "CanvasGame", "player",
                            "Life01", "Life02", "Life03"})
    EXPECT_TRUE(Shown(shown)) << shown;
  // Right from the first frame of play, not a frame later.
  EXPECT_EQ(TextOf("TimerText"), "60");
  EXPECT_EQ(TextOf("ScoreText"), "0");
  EXPECT_EQ(M().Hp, 3);

  // Long enough for a second banner or start, had the repeated tap set one going, to be heard.
  Run(2.5);
  EXPECT_EQ(Sound().TakeJournal(), Journal{}) << "one banner, one clock";
}

TEST_F(StageFrame, TheClockTicksDownToTheEndOfPlay) {
  Play();
  Bowl().set_active(false);  // nothing caught, nothing lost: the clock alone ends it
  const double begun = world().time();
  Run(1.0);
  EXPECT_EQ(M().Timer, 59);
  EXPECT_EQ(TextOf("TimerText"), "59");
  // Written by hand, since nothing is caught here; it must turn up in resultScore when the clock
  // runs out.
  M().Score = 12;
  int countdowns = 0;
  eng::log::Capture log;
  // The limit of 61 seconds ends the loop even if the clock never finishes play.
  while (M().IsPlaying() && world().time() < begun + 61) {
    world().frame(kFrame);
    // The journal is taken after each frame, so the countdown sound is compared with the Timer
    // value of the very frame it played in.
    for (const std::string& s : Sound().TakeJournal())
      if (s == "se:3") {
        ++countdowns;
        EXPECT_EQ(M().Timer, GameManager::kCountdownAt);
      }
  }
  EXPECT_NEAR(world().time() - begun, 60, 0.05);
  EXPECT_EQ(countdowns, 1);
  EXPECT_EQ(M().gameMode, Mode::GAMEOVER);
  EXPECT_EQ(M().Timer, 0);
  EXPECT_EQ(TextOf("TimerText"), "0") << "at once, in the frame play ended";
  EXPECT_EQ(MainController::resultScore, 12);
  EXPECT_FALSE(MainController::isContinue);

  // Over: the clock and the display stay as they ended.
  M().Score = 40;
  // The score was changed to 40 after the end, yet the display must still read 12.
  Run(3);
  EXPECT_EQ(TextOf("ScoreText"), "12");
  EXPECT_EQ(M().Timer, 0);
  // First and last match being the same rules out a second request for the result screen. It would
  // also hold with no match at all, which is why the next check is needed.
  EXPECT_EQ(log.text().find("ResultScene"), log.text().rfind("ResultScene"));
  EXPECT_TRUE(log.contains("scene 'ResultScene' does not exist"));
}

// With isContinue set, the stage starts without a GameStart call from the test and makes the same
// sounds as a tap. The score resumes at 7, while clock and lives are full again.
TEST_F(StageFrame, AContinueSkipsTheRuleCardAndKeepsTheScore) {
  MainController::isContinue = true;
  MainController::resultScore = 7;
  Open();
  EXPECT_FALSE(Shown("CanvasRule"));
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"bgm:2", "stop", "se:1"}));
  RunUntilPlay();
  EXPECT_EQ(M().Score, 7);
  EXPECT_EQ(TextOf("ScoreText"), "7");
  EXPECT_EQ(M().Timer, 60);
  EXPECT_EQ(M().Hp, 3);
  EXPECT_TRUE(MainController::isContinue) << "until play ends or the player leaves";
}

TEST_F(StageFrame, BackLeavesForTheStageSelectOnlyInPlay) {
  Start();
  int selects = 0;
  world().scenes().add(Util::SCENE_STAGESELECT, [&selects](eng::World&) { ++selects; });
  MainController::isContinue = true;
  MainController::resultScore = 3;
  Play();
  M().Score = 9;
  world().find("BackButton")->get<eng::Button>()->click();
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:1"}));
  // Already cleared by the click itself; the scene changes only in the frame that follows.
  EXPECT_FALSE(MainController::isContinue);
  world().frame(kFrame);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(world().scene_name(), Util::SCENE_STAGESELECT);
  // The score had reached 9, so an unchanged 3 proves that leaving did not store it.
  EXPECT_EQ(MainController::resultScore, 3) << "leaving writes no result";
}

}  // namespace
}  // namespace game
