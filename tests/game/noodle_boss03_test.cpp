// Last-boss stage 3, the lanes: the swipe that changes lane (more than 150
// pixels across, more across than down, one lane a press), the shot that
// takes the earliest marcher still advancing in Gohan's lane, the life a
// marcher costs six seconds after it set off, the launches, and one end of
// play however many reasons for it meet in one step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "game/noodle/boss/stage03/ExB03_Obj.h"
#include "game/noodle/boss/stage03/ExB03_Player.h"
#include "game/noodle/boss/stage03/ExGameManager_B03.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using test_support::Journal;
using B03 = ExGameManager_B03;

class Lanes : public test_support::NoodleFixture<B03> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("BossExStage03", 31);
  }
  ExB03_Obj& Marcher(int lane, int j) { return *M().Lane(lane)[j]->get<ExB03_Obj>(); }
  eng::Input& Pointer() { return *world().service<eng::Input>(); }
  // No launches of the stage's own: the tests set off the marchers they need.
  void Quiet() { M().Target_Timer = -1000; }
  void BackToTheMiddle() {
    while (M().current_position > 1) M().MoveLeft();
    while (M().current_position < 1) M().MoveRight();
  }
  int Advancing() {
    int n = 0;
    for (int lane = 0; lane < B03::kLanes; ++lane)
      for (size_t j = 0; j < M().Lane(lane).size(); ++j)
        n += Marcher(lane, static_cast<int>(j)).isSave();
    return n;
  }
};

TEST_F(Lanes, ASwipeChangesLaneOnlyPastOneHundredFiftyPixelsAcrossOncePerPress) {
  struct Case {
    eng::Vec2 move;
    int lane_after;  // from the middle lane
  };
  const Case cases[] = {
      {{150, 0}, 1},   {{151, 0}, 2},    {{-151, 0}, 0}, {{-150, 0}, 1},
      {{200, 200}, 1}, {{200, -199}, 2}, {{600, 0}, 2},  {{-900, 40}, 0},
  };
  StartPlay();
  Quiet();
  for (const Case& c : cases) {
    BackToTheMiddle();
    const eng::Vec2 from{540, 900};
    Pointer().feed_down(from);
    Frame();
    // In steps, as a finger goes: a long swipe passes the threshold early
    // and must not change a second lane on the way.
    for (int step = 1; step <= 4; ++step) {
      Pointer().feed_move(from + c.move * (step / 4.0f));
      Frame();
    }
    Pointer().feed_up(from + c.move);
    Frame();
    EXPECT_EQ(M().current_position, c.lane_after) << c.move.x << "," << c.move.y;
  }
}

TEST_F(Lanes, EachLaneHasItsPlaceAndTheEdgesStopTheMoves) {
  StartPlay();
  Quiet();
  M().MoveLeft();
  EXPECT_EQ(M().Player->local_position().x, M().Player_Left->local_position().x);
  M().MoveLeft();
  EXPECT_EQ(M().current_position, 0);
  M().MoveRight();
  M().MoveRight();
  M().MoveRight();
  EXPECT_EQ(M().current_position, 2);
  EXPECT_EQ(M().Player->local_position().x, M().Player_Right->local_position().x);
}

TEST_F(Lanes, AShotTakesTheEarliestAdvancingMarcherOfGohansLaneOnly) {
  StartPlay();
  Quiet();
  Marcher(1, 2).Tap();
  Run(0.5);
  Marcher(1, 0).Tap();
  Marcher(0, 1).Tap();
  EXPECT_EQ(Marcher(1, 2).GetSt() + 1, Marcher(1, 0).GetSt());
  Sound().TakeJournal();
  M().CheckHit();
  EXPECT_TRUE(Marcher(1, 2).IsDamage()) << "not the one that set off first";
  EXPECT_FALSE(Marcher(1, 0).IsDamage());
  EXPECT_EQ(M().score, 1);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:21"});
  // The shot one bursts for half a second and is no longer a target.
  EXPECT_TRUE(Marcher(1, 2).beam->active_self());
  M().CheckHit();
  EXPECT_TRUE(Marcher(1, 0).IsDamage());
  EXPECT_EQ(M().score, 2);
  Run(0.55);
  EXPECT_FALSE(Marcher(1, 2).beam->active_self());
  // Nothing left advancing in lane 1: a shot there is silent and scores nothing.
  Sound().TakeJournal();
  M().CheckHit();
  EXPECT_EQ(M().score, 2);
  EXPECT_TRUE(Sound().TakeJournal().empty());
  EXPECT_FALSE(Marcher(0, 1).IsDamage());
}

TEST_F(Lanes, AMarcherNotShotCostsALifeSixSecondsAfterItSetOff) {
  StartPlay();
  Quiet();
  Marcher(2, 0).Tap();
  Sound().TakeJournal();
  Run(5.95);
  EXPECT_EQ(M().life, 3);
  Run(0.1);
  EXPECT_EQ(M().life, 2);
  EXPECT_FALSE(M().lifes[2]->active_self());
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:12"});
  // Gohan's hurt face a tenth of a second later, for 0.6 s.
  auto* gohan = M().Player->get<ExB03_Player>();
  Run(0.1);
  EXPECT_TRUE(gohan->DamageImg->active_self());
  Run(0.6);
  EXPECT_TRUE(gohan->DefaultImg->active_self());
  // Back at the top, hidden, and ready again seven seconds after it went.
  ExB03_Obj& m = Marcher(2, 0);
  EXPECT_EQ(m.object().local_position().y, m.start.y);
  Run(6);
  EXPECT_FALSE(m.isShotOK());
  Run(0.4);
  EXPECT_TRUE(m.isShotOK());
}

TEST_F(Lanes, OneMarcherSetsOffASecondInARandomLaneOrNoneIfThatLaneIsEmpty) {
  StartPlay();
  Run(0.99);
  EXPECT_EQ(Advancing(), 1);
  Run(1);
  EXPECT_EQ(Advancing(), 2);
  // Only lane 1 has anyone ready: the seconds that draw another lane
  // launch nobody, about two in three.
  Quiet();
  int launched = 0;
  constexpr int kSeconds = 60;
  for (int second = 0; second < kSeconds; ++second) {
    for (int lane = 0; lane < B03::kLanes; ++lane)
      for (size_t j = 0; j < M().Lane(lane).size(); ++j) {
        ExB03_Obj& m = Marcher(lane, static_cast<int>(j));
        m.StopObj();
        if (lane == 1) m.Reset(1, static_cast<int>(j));
      }
    M().CheckTarget();
    const int now = Advancing();
    ASSERT_LE(now, 1);
    if (now == 1) {
      EXPECT_TRUE(Marcher(1, 0).isSave()) << "not the first ready in the lane";
    }
    launched += now;
  }
  EXPECT_GT(launched, kSeconds / 6);
  EXPECT_LT(launched, kSeconds / 2);
}

TEST_F(Lanes, ARetryTakesBackTheRunsUnderWay) {
  StartPlay();
  Quiet();
  Marcher(0, 0).Tap();
  Marcher(2, 0).Tap();
  Run(2);
  M().CheckHit();  // nothing in lane 1
  M().MoveRight();
  M().CheckHit();  // the lane 2 one bursts, its hide still to come
  M().Retry();
  Quiet();
  Run(7.5);
  EXPECT_EQ(M().life, 3) << "a run from before the retry reached the line";
  EXPECT_TRUE(Marcher(0, 0).isShotOK());
  EXPECT_TRUE(Marcher(2, 0).isShotOK()) << "the burst from before the retry hid it";
  EXPECT_EQ(Advancing(), 0);
}

TEST_F(Lanes, AShotAndTheLastLivesInOneStepEndThePlayOnce) {
  eng::log::Capture log;
  StartPlay();
  Quiet();
  Marcher(1, 0).Tap();
  M().life = 2;
  Sound().TakeJournal();
  M().CheckHit();
  ExB03_Obj::Damage.Raise();
  ExB03_Obj::Damage.Raise();
  ExB03_Obj::Damage.Raise();
  EXPECT_EQ(M().life, 0);
  EXPECT_EQ(M().score, 1);
  // The one that reached the line after the end is not heard either.
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:21", "se:12", "se:12"}));
  Run(0.1);
  EXPECT_EQ(ExResultRequests(log), 1);
  EXPECT_EQ(MainController::resultScore, 1);
  // Every marcher is stopped at the top, hidden.
  EXPECT_FALSE(Marcher(1, 0).isSave());
  EXPECT_FALSE(Marcher(1, 0).objs[Marcher(1, 0).obj_id]->active_self());
}

}  // namespace
}  // namespace game
