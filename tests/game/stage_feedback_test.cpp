// What the frame shows around the rules, seen through rice stage 1: the
// plates are never empty, points and lives leave a short mark where they
// changed, and the closing seconds are counted large.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/common/MainController.h"
#include "gohan01_fixture.h"

namespace game {
namespace {

class StageFeedback : public test_support::Gohan01Fixture {
 protected:
  std::string TextOf(const char* name) {
    return world().find(name, true)->get<eng::UiText>()->text;
  }
  eng::Vec2 ScreenCentre(const char* name) {
    const auto* rect = world().find(name)->get<eng::UiRect>();
    return rect->local_to_screen(rect->rect().center());
  }
};

TEST_F(StageFeedback, ThePlatesReadTheStartingScoreAndTheFullClockBeforePlay) {
  struct Case {
    bool isContinue;
    int carried;
    const char* score;
  };
  for (const Case c : {Case{false, 0, "0"}, Case{true, 7, "7"}}) {
    SCOPED_TRACE(c.score);
    MainController::isContinue = c.isContinue;
    MainController::resultScore = c.carried;
    Open();
    if (!c.isContinue) M().GameStart();
    // Through the wait and the banner the counters themselves are hidden.
    for (double t : {0.1, GameManager::kBannerDelay + 0.5}) {
      Run(t);
      EXPECT_FALSE(Shown("ScoreText"));
      EXPECT_TRUE(Shown("ScoreIdleText"));
      EXPECT_TRUE(Shown("TimerIdleText"));
      EXPECT_EQ(TextOf("ScoreIdleText"), c.score);
      EXPECT_EQ(TextOf("TimerIdleText"), "60");
    }
    StartPlay();
    EXPECT_TRUE(Shown("ScoreText"));
    EXPECT_FALSE(Shown("ScoreIdleText"));
    EXPECT_FALSE(Shown("TimerIdleText"));
  }
}

TEST_F(StageFeedback, TheTeaCaughtRisesAsAPointFromTheBowlAndGoes) {
  Play();
  EXPECT_EQ(world().find("ScorePop"), nullptr);
  M().GetOcha();
  eng::Object* pop = world().find("ScorePop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->get<eng::UiText>()->text, "+1");
  const eng::Vec2 bowl = eng::Camera::main(world())->world_to_screen(Bowl().position());
  const eng::Vec2 first = ScreenCentre("ScorePop");
  EXPECT_NEAR(first.x, bowl.x, 1);
  EXPECT_LT(first.y, bowl.y) << "above the bowl, not under the finger";
  Run(0.3);
  EXPECT_LT(ScreenCentre("ScorePop").y, first.y) << "it rises";
  Run(1);
  EXPECT_EQ(world().find("ScorePop"), nullptr);
}

TEST_F(StageFeedback, ALostLifeSwellsAndGoesWhereItsIconWas) {
  Play();
  const eng::Vec2 icon = ScreenCentre("Life03");
  M().HitOkazu();
  EXPECT_FALSE(Shown("Life03"));
  eng::Object* pop = world().find("LifePop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->get<eng::UiImage>()->picture,
            world().find("Life03", true)->get<eng::UiImage>()->picture);
  const eng::Vec2 at = ScreenCentre("LifePop");
  EXPECT_NEAR(at.x, icon.x, 1);
  EXPECT_NEAR(at.y, icon.y, 1);
  Run(0.7);
  EXPECT_EQ(world().find("LifePop"), nullptr);
}

TEST_F(StageFeedback, TheLastFiveSecondsAreCountedLarge) {
  Play();
  M().Timer = GameManager::kBigCountdownFrom + 2;
  Run(0.5);
  EXPECT_FALSE(Shown("CountdownText"));
  for (int left = GameManager::kBigCountdownFrom + 1; left >= 1; --left) {
    while (M().Timer > left) Frame();
    Frame();
    SCOPED_TRACE(left);
    EXPECT_EQ(Shown("CountdownText"), left <= GameManager::kBigCountdownFrom);
    if (left <= GameManager::kBigCountdownFrom) {
      EXPECT_EQ(TextOf("CountdownText"), std::to_string(left));
    }
  }
  while (M().IsPlaying()) Frame();
  Frame();
  EXPECT_FALSE(Shown("CountdownText"));
}

// The outer lanes lie near the table's edges; the camera must take them in
// whole, and a piece must be gone before it reaches the plates at the top.
TEST_F(StageFeedback, EveryLaneShowsItsPiecesWholeAndTheyFadeBeforeThePlates) {
  Play();
  const eng::Camera& camera = *eng::Camera::main(world());
  const float plates = ScreenCentre("ScoreText").y + 64;
  for (float x : {OkazuMoving::kOkazuLaneX.front(), OkazuMoving::kOkazuLaneX.back()}) {
    SCOPED_TRACE(x);
    eng::Object& dish = Spawn(false);
    Place(dish, x, 0);
    Frame();
    const eng::Rect box = dish.get<eng::SpriteRenderer>()->bounds();
    EXPECT_GE(camera.world_to_screen(box.min).x, 0);
    EXPECT_LE(camera.world_to_screen(box.max).x, 1080);
    // Risen until its top edge meets the plates: nothing of it is left to see.
    while (camera.world_to_screen(dish.get<eng::SpriteRenderer>()->bounds().max).y > plates)
      Frame();
    EXPECT_EQ(dish.get<eng::SpriteRenderer>()->color.a, 0);
    dish.destroy();
  }
}

}  // namespace
}  // namespace game
