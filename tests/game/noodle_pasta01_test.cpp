// Pasta stage 1, the conveyor: what each pair of pictures in the aimed slot
// scores, with the bad kinds' sound; firing at a hit slot again; no shot while
// nothing is under the aim; the aim following the slots without a gap
// however the touches begin and end; and the 7 s cycle of the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/noodle/pasta/stage01/ExGameManager_P01.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::Journal;
using M01 = ExGameManager_P01;

class Conveyor : public test_support::NoodleFixture<M01> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("PanExStage01", 7);
    StartPlay();
  }
  void Deal(int slot, int one, int two) {
    M().target_obj01[slot]->SetTarget(one, M().target_sp[one]);
    M().target_obj02[slot]->SetTarget(two, M().target_sp[two]);
  }
  ExP01_Aim& Aim() { return *Find("Aim").get<ExP01_Aim>(); }
  eng::Collider2D& Base(int i) {
    return *Find("Base0" + std::to_string(i + 1)).get<eng::Collider2D>();
  }
  float LineX(int n) { return (n == 1 ? M().Line01 : M().Line02)->local_position().x; }
  float MarkerX(const eng::Ref<eng::Object>& marker) { return marker->local_position().x; }
};

TEST_F(Conveyor, APairScoresByItsKindsAndEachBadKindSoundsOnce) {
  struct Case {
    int one, two, points;
    Journal heard;
  };
  const Case cases[] = {
      {0, 1, 6, {}},
      {2, 3, 10, {}},
      {4, 0, 13, {}},
      {4, 4, 20, {}},
      {1, 5, -7, {"se:12"}},
      {4, 6, 0, {"se:12"}},
      {5, 7, -20, {"se:12", "se:12"}},
  };
  for (const Case& c : cases) {
    Deal(2, c.one, c.two);
    const int before = M().score;
    M().Shot(2);
    EXPECT_EQ(M().score - before, c.points) << c.one << "," << c.two;
    EXPECT_EQ(Sound().TakeJournal(), c.heard) << c.one << "," << c.two;
  }
  // Down below zero, on the label too.
  M().score = 0;
  Deal(1, 6, 7);
  M().Shot(1);
  EXPECT_EQ(Find("score_txt").get<eng::UiText>()->text, "-020");
}

TEST_F(Conveyor, AHitSlotScoresAgainAndTheFiringPictureLastsFromTheLastShot) {
  Deal(0, 4, 2);
  M().Shot(0);
  Run(0.3);
  M().Shot(0);
  EXPECT_EQ(M().score, 30);
  Run(0.15);
  EXPECT_TRUE(Shown("Pan2"));
  EXPECT_FALSE(Shown("Pan1"));
  Run(0.5);  // 0.65 s after the second shot
  EXPECT_TRUE(Shown("Pan2"));
  Run(0.1);
  EXPECT_TRUE(Shown("Pan1"));
  EXPECT_FALSE(Shown("Pan2"));
  // The hit pictures bounce and fade, but still carry their kinds.
  EXPECT_EQ(M().target_obj01[0]->T_Img->color.a, 0);
  EXPECT_EQ(M().target_obj01[0]->GetTid(), 4);
}

TEST_F(Conveyor, NothingUnderTheAimFiresNothing) {
  int shots = 0;
  auto count = ExP01_Aim::Shot.Add([&](int) { ++shots; });
  // The last slot has slid past the aim 3.6 s into the pass.
  Run(3.8);
  EXPECT_FALSE(Aim().isOK);
  const int before = M().score;
  Aim().Fire();
  Run(0.2);
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(M().score, before);
  EXPECT_FALSE(Shown("Pan2"));
  // A base number outside the slots does nothing either.
  M().Shot(-1);
  M().Shot(M01::kSlots);
  Run(0.2);
  EXPECT_FALSE(Shown("Pan2"));
  EXPECT_EQ(Sound().TakeJournal(), Journal{});
}

TEST_F(Conveyor, TheAimStaysOnABaseWhileAnyTouchesIt) {
  // Touches reported out of order: the second base begins, the first ends.
  ExP01_Aim& aim = Aim();
  aim.on_trigger_exit(Base(0));
  aim.on_trigger_enter(Base(1));
  aim.on_trigger_enter(Base(0));
  aim.on_trigger_exit(Base(0));
  EXPECT_TRUE(aim.isOK);
  EXPECT_EQ(aim.target, 1);
  aim.on_trigger_exit(Base(1));
  EXPECT_FALSE(aim.isOK);
  EXPECT_EQ(aim.target, -1);
}

TEST_F(Conveyor, APassShowsEverySlotUnderTheAimInTurnWithNoGap) {
  // Start a fresh pass: slot 0 waits under the aim.
  Run(7 - 2.0 / 60);
  std::vector<int> seen;
  for (int frame = 0; frame < 60 * 4 + 10; ++frame) {
    Frame();
    const int t = Aim().isOK ? Aim().target : -1;
    if (seen.empty() || seen.back() != t) seen.push_back(t);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, -1, 0}));
}

TEST_F(Conveyor, TheLinesPassInFourSecondsAndRestThreeWithNewPictures) {
  const float start1 = MarkerX(M().Line01_Start), end1 = MarkerX(M().Line01_End);
  const float start2 = MarkerX(M().Line02_Start), end2 = MarkerX(M().Line02_End);
  EXPECT_EQ(M().targetList01.size(), size_t{M01::kSlots});
  for (int kind : M().targetList01) EXPECT_TRUE(kind >= 0 && kind < 8) << kind;
  Run(2);
  EXPECT_NEAR(LineX(1), (start1 + end1) / 2, 10);
  EXPECT_NEAR(LineX(2), (start2 + end2) / 2, 10);
  Run(1.95);
  EXPECT_NEAR(LineX(1), end1, 20);
  Run(0.1);
  EXPECT_EQ(LineX(1), start1);
  EXPECT_EQ(LineX(2), start2);
  // At rest for the pause; a hit slot fades, the next pass deals afresh.
  Deal(0, 4, 4);
  M().Shot(0);
  Run(2.85);
  EXPECT_EQ(LineX(1), start1);
  EXPECT_EQ(M().target_obj01[0]->T_Img->color.a, 0);
  Run(0.2);
  EXPECT_LT(LineX(1), start1);
  EXPECT_EQ(M().target_obj01[0]->T_Img->color.a, 1);
  EXPECT_EQ(M().target_obj01[0]->GetTid(), M().targetList01[0]);
}

TEST_F(Conveyor, RetryMidShotAndMidPassStartsAFreshPassFromRest) {
  Run(1.5);
  Deal(1, 4, 4);
  M().Shot(1);
  Run(0.3);
  ASSERT_TRUE(Shown("Pan2"));
  M().Retry();
  EXPECT_EQ(M().score, 0);
  EXPECT_TRUE(Shown("Pan1"));
  EXPECT_FALSE(Shown("Pan2"));
  EXPECT_EQ(LineX(1), MarkerX(M().Line01_Start));
  Run(4.0 - 1.0 / 60);
  EXPECT_NEAR(LineX(1), MarkerX(M().Line01_End), 20);
}

TEST_F(Conveyor, NoShotScoresOnceThePlayIsOver) {
  eng::log::Capture log;
  Run(60);
  ASSERT_TRUE(M().Ended());
  const int before = M().score;
  Deal(0, 4, 4);
  M().Shot(0);
  EXPECT_EQ(M().score, before);
  EXPECT_EQ(test_support::ExResultRequests(log), 1);
}

}  // namespace
}  // namespace game
