// Last-boss stage 4, the stones: a jump lands only on a stone touched while
// rising, a miss fails, costs a life and starts again from the floor, the
// sixth landing attacks the minion for exactly 3, taps in between do
// nothing, the stones slide by their layout, and a retry never gives a stone
// a second mover.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/noodle/boss/stage04/ExB04_Player.h"
#include "game/noodle/boss/stage04/ExB04_Stone.h"
#include "game/noodle/boss/stage04/ExGameManager_B04.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using test_support::Journal;
using B04 = ExGameManager_B04;
// From the tap: a tenth of a second, the rise, the drop, and a frame.
constexpr double kJump = 0.1 + 0.2 + 0.1 + 0.05;

class Stones : public test_support::NoodleFixture<B04> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("BossExStage04", 41);
  }
  ExB04_Player& Pan() { return *M().Player->get<ExB04_Player>(); }
  ExB04_Stone& Stone(int i) { return *M().StoneObjs[i]->get<ExB04_Stone>(); }
  // The stones held still: those listed in the middle, the others at their side.
  void HoldStones(std::initializer_list<int> middle) {
    for (int i = 0; i < ExB04_Player::kLevels; ++i) {
      ExB04_Stone& s = Stone(i);
      s.StopObj();
      if (i == ExB04_Stone::kTopStone) continue;
      const bool centre = std::find(middle.begin(), middle.end(), i) != middle.end();
      s.Stone->set_local_position((centre           ? s.Center
                                   : s.StartsLeft() ? s.Left
                                                    : s.Right)
                                      ->local_position());
    }
  }
  size_t Routines() { return world().scheduler().routine_count(); }
};

TEST_F(Stones, AJumpLandsOnAStoneUnderPanAndOtherwiseFailsAndCostsALife) {
  StartPlay();
  HoldStones({0, 1, 2, 3, 4});
  Pan().Tap();
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:11"});
  EXPECT_FALSE(Pan().StartObj->active_self());
  Run(kJump);
  EXPECT_EQ(Pan().current_position, 1);
  EXPECT_EQ(Pan().current_obj, "ST01");
  EXPECT_TRUE(Stone(0).PlayerObj->active_self()) << "not riding the stone";
  EXPECT_FALSE(Pan().Default->active_self());
  EXPECT_TRUE(Pan().isTapOK);
  // The next stone slides away: a jump now meets nothing, however high.
  HoldStones({0});
  Pan().Tap();
  EXPECT_FALSE(Stone(0).PlayerObj->active_self());
  Run(kJump);
  EXPECT_TRUE(Pan().NG->active_self());
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:11", "se:31"}));
  EXPECT_EQ(M().life, 3) << "the life goes when the fall is over";
  Run(2);
  EXPECT_EQ(M().life, 2);
  EXPECT_FALSE(M().lifes[2]->active_self());
  EXPECT_EQ(Pan().current_position, 0);
  EXPECT_TRUE(Pan().StartObj->active_self());
  EXPECT_EQ(Pan().object().local_position().y, Pan().start.y);
  EXPECT_EQ(Pan().object().local_scale().x, 1);
  EXPECT_TRUE(Pan().isTapOK);
}

TEST_F(Stones, AJumpThatTouchedNothingFailsEvenIfAStoneComesUnderItAfterwards) {
  StartPlay();
  HoldStones({});
  Pan().Tap();
  Run(0.1 + 0.2 + 0.02);  // the rise is over: the stone arrives on the drop
  HoldStones({0});
  Run(0.2);
  EXPECT_TRUE(Pan().NG->active_self());
  EXPECT_FALSE(Stone(0).PlayerObj->active_self());
}

TEST_F(Stones, SixGoodJumpsAttackTheMinionForThreeAndStartAgain) {
  StartPlay();
  HoldStones({0, 1, 2, 3, 4});
  for (int level = 1; level <= 5; ++level) {
    Pan().Tap();
    Run(kJump);
    ASSERT_EQ(Pan().current_position, level);
    ASSERT_TRUE(Pan().isTapOK);
  }
  Sound().TakeJournal();
  Pan().Tap();
  Run(kJump);
  EXPECT_EQ(Pan().current_obj, "ST06");
  EXPECT_FALSE(Stone(5).PlayerObj->active_self());
  EXPECT_FALSE(Pan().isTapOK) << "taps must wait for the attack";
  Pan().Tap();  // does nothing
  Run(0.2);
  EXPECT_EQ(Sound().TakeJournal(), (Journal{"se:11", "se:21"}));
  EXPECT_EQ(M().score, 3);
  EXPECT_TRUE(M().Teshita2->active_self());
  EXPECT_FALSE(M().Teshita->active_self());
  Run(2);
  EXPECT_EQ(M().score, 3) << "one climb, one attack";
  EXPECT_TRUE(M().Teshita->active_self());
  EXPECT_EQ(Pan().current_position, 0);
  EXPECT_TRUE(Pan().StartObj->active_self());
  EXPECT_TRUE(Pan().isTapOK);
}

TEST_F(Stones, ATapWhileRisingDroppingOrFailingDoesNothing) {
  StartPlay();
  HoldStones({});
  Pan().Tap();
  for (double at : {0.05, 0.2, 0.35}) {
    Run(at - (at > 0.05 ? 0.15 : 0));
    Pan().Tap();
    EXPECT_EQ(Pan().current_position, 1) << "at " << at;
  }
  Run(0.5);
  ASSERT_TRUE(Pan().NG->active_self());
  Pan().Tap();
  EXPECT_EQ(Pan().current_position, 1);
  Sound().TakeJournal();
  Run(2);
  EXPECT_EQ(M().life, 2) << "one miss, one life";
}

TEST_F(Stones, FailingOnTheFifthStoneCostsOneLifeAndGoesBackToTheFloor) {
  StartPlay();
  HoldStones({0, 1, 2, 3, 4});
  for (int level = 1; level <= 5; ++level) {
    Pan().Tap();
    Run(kJump);
  }
  ASSERT_EQ(Pan().current_position, 5);
  // The top stone taken away for the next jump: its contact is off.
  Stone(5).Stone->set_local_position({-2000, Stone(5).Stone->local_position().y});
  Pan().Tap();
  Run(kJump + 2);
  EXPECT_EQ(M().life, 2);
  EXPECT_EQ(Pan().current_position, 0);
  EXPECT_TRUE(Pan().StartObj->active_self());
  for (int i = 0; i < ExB04_Player::kLevels; ++i) EXPECT_FALSE(Stone(i).PlayerObj->active_self());
}

TEST_F(Stones, NeighboursStartOnOppositeSidesAndSlideToTheMiddleByTurns) {
  StartPlay();
  for (int i = 0; i + 1 < ExB04_Stone::kTopStone; ++i)
    EXPECT_NE(Stone(i).StartsLeft(), Stone(i + 1).StartsLeft()) << i;
  const float centre = Stone(0).Center->local_position().x;
  auto x = [&](int i) { return Stone(i).GetStonePosition().x; };
  // Odd stones set off at 1 s, even ones at 2 s; a slide takes a second
  // after a tenth's pause.
  Run(2.15);
  EXPECT_NEAR(x(1), centre, 1);
  EXPECT_NE(x(0), centre);
  Run(1);
  EXPECT_NEAR(x(0), centre, 1);
  EXPECT_NEAR(x(1), centre, 1);
  Run(0.95);
  EXPECT_NEAR(x(0), centre, 1);
  EXPECT_NE(x(1), centre);
  EXPECT_EQ(x(5), centre) << "the top stone moved";
}

TEST_F(Stones, ARetryNeverGivesAStoneASecondMover) {
  StartPlay();
  Run(3);
  const size_t steady = Routines();  // the clock and one mover a moving stone
  EXPECT_EQ(steady, 1u + ExB04_Stone::kTopStone);
  // A second retry before the stones set off, when half of them have, and
  // when all are moving.
  for (double after : {0.5, 1.3, 2.6}) {
    M().Retry();
    Run(after);
    M().Retry();
    Run(3);
    EXPECT_EQ(Routines(), steady) << "retry " << after << " s after a retry";
  }
}

}  // namespace
}  // namespace game
