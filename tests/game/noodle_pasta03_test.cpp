// Pasta stage 3, the fruit tree: what a caught fruit scores and sounds by its
// kind; a second tap on a falling fruit doing nothing; a missed or a caught
// fruit growing back in its place 5 s after it was gone; and the pan's swing,
// centre, right, centre, left, a second a leg.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/noodle/pasta/stage03/ExGameManager_P03.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::Journal;
using M03 = ExGameManager_P03;

// The place hanging over the middle of the swing, and one over its left end.
constexpr int kMiddle = 2;
constexpr int kLeft = 0;

class Tree : public test_support::NoodleFixture<M03> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("PanExStage03", 9);
    StartPlay();
    played_ = 2.0 / 60;
  }
  ExP03_Obj& Fruit(int i) { return *M().AppleObjs[i]; }
  void Kind(int i, int kind) {
    ExP03_Obj& f = Fruit(i);
    f.obj_id = kind;
    for (size_t k = 0; k < f.objs.size(); ++k) f.objs[k]->set_active(static_cast<int>(k) == kind);
  }
  // Runs on to `t` seconds of play.
  void At(double t) {
    Run(t - played_);
    played_ = t;
  }
  float PanX() { return M().Pan->local_position().x; }
  float X(const eng::Ref<eng::Object>& o) { return o->local_position().x; }

  double played_ = 0;
};

TEST_F(Tree, ACaughtFruitScoresAndSoundsByItsKind) {
  struct Case {
    int kind, points;
    Journal heard;
  };
  const Case cases[] = {{0, 10, {"se:11"}}, {1, 5, {"se:11"}}, {2, -5, {"se:12"}}};
  double t = 0;
  for (const Case& c : cases) {
    // Tapped so that it reaches the pan's height as the pan passes the middle.
    At(t + 1.2);
    Kind(kMiddle, c.kind);
    const int before = M().score;
    Fruit(kMiddle).Tap();
    At(t + 2.2);
    EXPECT_EQ(M().score - before, c.points) << c.kind;
    EXPECT_EQ(Sound().TakeJournal(), c.heard) << c.kind;
    EXPECT_TRUE(Fruit(kMiddle).isWaiting);
    for (const auto& o : Fruit(kMiddle).objs) EXPECT_FALSE(o->active_self());
    t += 8;
  }
  EXPECT_EQ(Find("score_txt").get<eng::UiText>()->text, "010");
}

TEST_F(Tree, ASecondTapOnAFallingFruitDoesNothing) {
  int hits = 0;
  auto count = ExP03_Obj::Hit.Add([&](int, int) { ++hits; });
  Fruit(kLeft).Tap();
  At(0.4);
  Fruit(kLeft).Tap();
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(Fruit(kLeft).isTapOk);
  // One fall, ending where falls end.
  At(1.1);
  EXPECT_EQ(Fruit(kLeft).object().local_position().y, M().Apple_End->local_position().y);
  EXPECT_TRUE(Fruit(kLeft).isWaiting);
}

TEST_F(Tree, AMissedFruitGrowsBackFiveSecondsAfterItsFallEnded) {
  // The pan heads right: nothing catches the fruit over the left end.
  const eng::Vec2 hangs = Fruit(kLeft).object().local_position();
  Fruit(kLeft).Tap();
  At(1.05);
  EXPECT_TRUE(Fruit(kLeft).isWaiting);
  EXPECT_EQ(M().score, 0);
  EXPECT_EQ(Sound().TakeJournal(), Journal{});
  At(5.95);
  EXPECT_FALSE(Fruit(kLeft).isTapOk);
  At(6.1);
  EXPECT_TRUE(Fruit(kLeft).isTapOk);
  EXPECT_FALSE(Fruit(kLeft).isWaiting);
  EXPECT_EQ(Fruit(kLeft).object().local_position(), hangs);
  int shown = 0;
  for (const auto& o : Fruit(kLeft).objs) shown += o->active_self();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Fruit(kLeft).objs[Fruit(kLeft).obj_id]->active_self());
}

TEST_F(Tree, ACaughtFruitGrowsBackFiveSecondsAfterTheCatch) {
  At(1.2);
  Kind(kMiddle, 0);
  Fruit(kMiddle).Tap();
  double caught = 0;
  for (double t = 1.2; t < 2.2 && caught == 0; t += 1.0 / 60) {
    At(t);
    if (M().score == 10) caught = t;
  }
  ASSERT_GT(caught, 0);
  At(caught + 4.9);
  EXPECT_FALSE(Fruit(kMiddle).isTapOk);
  At(caught + 5.1);
  EXPECT_TRUE(Fruit(kMiddle).isTapOk);
  // The hidden fruit fell on to the end of its fall without a second catch.
  EXPECT_EQ(M().score, 10);
}

TEST_F(Tree, ThePanSwingsCentreRightCentreLeftASecondALeg) {
  const float centre = X(M().Pan_Start), right = X(M().Pan_Right), left = X(M().Pan_Left);
  const float stops[] = {right, centre, left, centre, right};
  EXPECT_NEAR(PanX(), centre, 20);
  for (int leg = 0; leg < 5; ++leg) {
    At(leg + 1.0);
    EXPECT_NEAR(PanX(), stops[leg], 20) << leg;
  }
  At(5.5);
  EXPECT_NEAR(PanX(), (right + centre) / 2, 30);
}

TEST_F(Tree, TheCoverHidesTheTreeOnlyUntilPlay) {
  EXPECT_FALSE(Shown("BGCover"));
  Open("PanExStage03", 9);
  EXPECT_TRUE(Shown("BGCover"));
  // Before play a tap lets nothing fall.
  Fruit(kMiddle).Tap();
  Run(1);
  EXPECT_NE(Fruit(kMiddle).object().local_position().y, M().Apple_End->local_position().y);
}

TEST_F(Tree, RetryHangsEveryFruitAgainAndSwingsFromTheMiddle) {
  Fruit(kLeft).Tap();
  At(1.5);
  ASSERT_TRUE(Fruit(kLeft).isWaiting);
  M().Retry();
  for (const auto& f : M().AppleObjs) {
    EXPECT_TRUE(f->isTapOk);
    EXPECT_FALSE(f->isWaiting);
  }
  EXPECT_EQ(PanX(), X(M().Pan_Start));
  // The regrowth pending from before would change the ripe fruit's kind.
  EXPECT_FALSE(Fruit(kLeft).is_invoking("Reborn"));
}

}  // namespace
}  // namespace game
