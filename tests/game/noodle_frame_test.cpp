// The frame every noodle-mode stage runs in, seen through ramen stage 1: the
// rule card and banner, the clock and its countdown, one end however many
// reasons for it land together, continues, and leaving with nothing left
// running; and the two small pieces under it, the score's form and the
// handler lists the pieces report through.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/common/MainController.h"
#include "game/noodle/common/HandlerList.h"
#include "game/noodle/ramen/stage01/ExGameManager_G01.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using test_support::Journal;
using test_support::Requests;

class NoodleFrame : public test_support::NoodleFixture<ExGameManager_G01> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("GohanExStage01", 3);
  }
  std::string TextOf(const char* name) { return Find(name).get<eng::UiText>()->text; }
  std::string PictureOf(const char* name) {
    const auto& p = Find(name).get<eng::UiImage>()->picture;
    return p ? p->name : "(none)";
  }
};

TEST(NoodleScoreForm, AtLeastThreeDigitsWithTheSignInFront) {
  const std::pair<int, const char*> cases[] = {
      {0, "000"},
      {7, "007"},
      {42, "042"},
      {1234, "1234"},
      {-10, "-010"},
      {-3, "-003"},
      {INT_MAX, "2147483647"},
      {INT_MIN, "-2147483648"},
  };
  for (const auto& [score, shown] : cases) EXPECT_EQ(ExGameManager::FormatScore(score), shown);
}

TEST(NoodleHandlerList, HandlersAddedOrRemovedWhileItRunsAreSafe) {
  HandlerList<int> list;
  std::vector<std::string> heard;
  HandlerList<int>::Subscription second, late;
  auto first = list.Add([&](int v) {
    heard.push_back("first " + std::to_string(v));
    second.reset();  // before its turn: it does not run
    late = list.Add([&](int w) { heard.push_back("late " + std::to_string(w)); });
  });
  second = list.Add([&](int) { heard.push_back("second"); });
  HandlerList<int>::Subscription self;
  self = list.Add([&](int v) {
    self.reset();  // removes itself while it runs
    heard.push_back("self " + std::to_string(v));
  });
  list.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "self 1"}));
  heard.clear();
  first.reset();
  list.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"late 2"}));
  late.reset();
  EXPECT_TRUE(list.empty());
  list.Raise(3);  // nobody listens: nothing happens
}

TEST_F(NoodleFrame, RuleCardThenTheBannerAtOnceThenTheMinute) {
  EXPECT_TRUE(Shown("Rule"));
  EXPECT_EQ(PictureOf("RuleImg"), "rule");
  EXPECT_EQ(TextOf("score_txt"), "000");
  EXPECT_FALSE(Shown("TimerText"));
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"bgm:2"}));

  // Two taps in one frame, then one on the banner: one banner, one clock.
  M().StartAnimation();
  M().StartAnimation();
  Frame();
  M().StartAnimation();
  EXPECT_FALSE(Shown("Rule"));
  EXPECT_TRUE(Shown("StartAnime"));
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"stop", "se:1", "se:2"}));
  Run(1.9);
  EXPECT_FALSE(M().isPlaying);
  Run(0.2);
  EXPECT_TRUE(M().isPlaying);
  EXPECT_FALSE(Shown("StartAnime"));
  EXPECT_EQ(TextOf("TimerText"), "60");
  Run(1);
  EXPECT_EQ(TextOf("TimerText"), "59");
  Run(1);
  EXPECT_EQ(TextOf("TimerText"), "58");
}

TEST_F(NoodleFrame, TheCountdownSoundsOnceAndTheTimeOutHandsOverTheScore) {
  eng::log::Capture log;
  StartPlay();
  M().score = -10;
  M().SetScore();
  EXPECT_EQ(TextOf("score_txt"), "-010");
  int countdowns = 0;
  for (int s = 0; s < 62; ++s) {
    Run(1);
    for (const std::string& e : Sound().TakeJournal()) countdowns += e == "se:3";
  }
  EXPECT_EQ(countdowns, 1);
  EXPECT_EQ(TextOf("TimerText"), "0");
  EXPECT_EQ(ExResultRequests(log), 1);
  EXPECT_EQ(MainController::resultScore, -10);
  EXPECT_FALSE(M().isPlaying);
}

TEST_F(NoodleFrame, EveryEndInOneTickEndsPlayOnceWithOneScore) {
  eng::log::Capture log;
  MainController::isContinue = true;  // as a stale flag would be
  MainController::resultScore = 40;
  Open("GohanExStage01", 3);
  StartPlay();
  // A long-lived object's tween must outlive the stage's cancel-all.
  eng::Object& kept = *world().find_with_tag("Sound");
  eng::Tween& tween = *world().service<eng::Tween>();
  const eng::TweenId kept_move = tween.scale(kept, {1, 1}, 30);
  M().life = 1;
  M().Timer = 1;
  M().Damege();  // the last life, a second before the time-out...
  M().Damege();  // ...then a hit and every other way to end
  M().GameOver();
  M().DoGameOver();
  Run(1.1);  // and the clock's last second
  EXPECT_EQ(ExResultRequests(log), 1);
  EXPECT_EQ(MainController::resultScore, 40);
  EXPECT_FALSE(MainController::isContinue);
  EXPECT_EQ(M().life, 0);
  EXPECT_FALSE(Shown("lifes[0]"));
  EXPECT_TRUE(tween.running(kept_move));
  // Nothing scores or leaves once play has ended.
  M().score = 40;
  M().SelectBack();
  M().Retry();
  EXPECT_EQ(Requests(log, Util::SCENE_EX_STAGE_SELECT), 0);
  EXPECT_FALSE(M().isPlaying);
}

TEST_F(NoodleFrame, LivesShowAsTheyRunDown) {
  const std::pair<int, std::array<bool, 3>> cases[] = {
      {3, {true, true, true}},    {2, {true, true, false}},   {1, {true, false, false}},
      {0, {false, false, false}}, {4, {false, false, false}}, {-1, {false, false, false}},
  };
  for (const auto& [life, shown] : cases) {
    M().life = life;
    M().SetLife();
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Shown(("lifes[" + std::to_string(i) + "]").c_str()), shown[i]) << life;
  }
}

TEST_F(NoodleFrame, AContinueSkipsTheCardAndTheMusicAndKeepsTheScore) {
  Sound().TakeJournal();
  MainController::isContinue = true;
  MainController::resultScore = 7;
  Open("GohanExStage01", 3);
  EXPECT_FALSE(MainController::isContinue);
  EXPECT_FALSE(Shown("Rule"));
  EXPECT_TRUE(Shown("StartAnime"));
  EXPECT_EQ(TextOf("score_txt"), "007");
  const Journal heard = Sound().TakeJournal();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "se:1"), heard.end());
  for (const std::string& e : heard) EXPECT_NE(e.rfind("bgm:", 0), 0u) << e;
  Run(2.1);
  EXPECT_TRUE(M().isPlaying);
  EXPECT_EQ(M().score, 7);
  EXPECT_EQ(M().life, 3);
  EXPECT_EQ(TextOf("TimerText"), "60");
}

TEST_F(NoodleFrame, RetryStartsTheMinuteAgainFromNothingWithOneClock) {
  StartPlay();
  Run(5);
  M().score = 25;
  M().life = 1;
  M().SetLife();
  M().S_Line(M().redlineList.front()->data);  // a walk under way
  M().Retry();
  EXPECT_EQ(TextOf("score_txt"), "000");
  EXPECT_EQ(TextOf("TimerText"), "60");
  EXPECT_TRUE(Shown("lifes[2]"));
  EXPECT_FALSE(M().isSelect);  // a fresh board
  Run(1.02);
  EXPECT_EQ(TextOf("TimerText"), "59");
  Run(1);
  EXPECT_EQ(TextOf("TimerText"), "58");
  Run(1);  // the old board's walk never reaches its goal
  EXPECT_EQ(M().score, 0);
  EXPECT_EQ(M().life, 3);
}

TEST_F(NoodleFrame, BackFromAnyMomentLeavesSilentlyWithNothingRunning) {
  for (int moment = 0; moment < 3; ++moment) {
    eng::log::Capture log;
    Open("GohanExStage01", 3);
    LeaveTo(Util::SCENE_EX_STAGE_SELECT);
    Sound().TakeJournal();
    MainController::resultScore = 12;
    if (moment >= 1) M().StartAnimation();  // the banner
    if (moment == 2) {
      Run(2.1);  // play, with a walk under way
      M().S_Line(M().redlineList.front()->data);
    }
    Sound().TakeJournal();
    M().SelectBack();
    Frame();
    EXPECT_EQ(world().scene_name(), Util::SCENE_EX_STAGE_SELECT) << moment;
    EXPECT_EQ(Sound().TakeJournal(), Journal{}) << moment;
    EXPECT_EQ(MainController::resultScore, 12) << moment;
    EXPECT_EQ(world().find("ExGameManager_G01", true), nullptr) << moment;
    Run(70);
    EXPECT_EQ(ExResultRequests(log), 0) << moment;
    EXPECT_EQ(world().service<eng::Tween>()->count(), 0u) << moment;
    EXPECT_EQ(Sound().TakeJournal(), Journal{}) << moment;
  }
}

}  // namespace
}  // namespace game
