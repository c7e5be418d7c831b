// Ramen stage 2, the slot machine: what three of a kind score, that a
// mismatch scores nothing, the stop buttons' wait after the lever, one spin
// however often the lever is pulled, and no reel rolling after its stop.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/noodle/ramen/stage02/ExGameManager_G02.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::Journal;
using M02 = ExGameManager_G02;

class Slot : public test_support::NoodleFixture<M02> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("GohanExStage02", 4);
    StartPlay();
  }
  void Pull() {
    M().SelectGameStart();
    Run(0.25);
    ASSERT_TRUE(M().isStopping);
  }
  // Stops reel `reel` with slot `slot` under its aim.
  void StopAt(int reel, int slot) {
    M().reels[reel - 1].aim->target = slot;
    if (reel == 1) M().Stop01();
    if (reel == 2) M().Stop02();
    if (reel == 3) M().Stop03();
  }
  eng::Vec2 StripAt(int reel) { return M().reels[reel - 1].strip1->local_position(); }
};

TEST_F(Slot, ThreeOfAKindScoreByTheirPictureAndAMismatchNothing) {
  struct Case {
    std::array<int, 3> slots;
    int points;
    bool matched;
  };
  // The dealt kinds, slot by slot: the penalty kind 2 once, as a deal has it.
  const std::vector<int> deal{0, 1, 2, 3, 0};
  const Case cases[] = {
      {{0, 4, 0}, +1, true}, {{1, 1, 1}, +3, true}, {{2, 2, 2}, -3, true},
      {{3, 3, 3}, 0, true},  {{0, 1, 2}, 0, false}, {{4, 4, 1}, 0, false},
  };
  for (const Case& c : cases) {
    Pull();
    M().targetList01 = deal;
    const int before = M().score;
    for (int reel = 1; reel <= 3; ++reel) StopAt(reel, c.slots[reel - 1]);
    EXPECT_EQ(M().score - before, c.points) << c.slots[0] << c.slots[1] << c.slots[2];
    const Journal heard = Sound().TakeJournal();
    EXPECT_EQ(heard, c.matched ? Journal{"se:32"} : Journal{});
    EXPECT_FALSE(M().isStopping);
    // The stopped window: the slot under the aim in the middle, its
    // neighbours round it, wrapping at the ends of the deal.
    const auto& strip = M().reels[0].slots1;
    const int s = c.slots[0];
    EXPECT_EQ(strip[strip.size() - 2]->t_id, deal[s]);
    EXPECT_EQ(strip[strip.size() - 3]->t_id, deal[(s + 4) % 5]);
    EXPECT_EQ(strip[strip.size() - 1]->t_id, deal[(s + 1) % 5]);
  }
  M().score = 0;
  Pull();
  M().targetList01 = deal;
  for (int reel = 1; reel <= 3; ++reel) StopAt(reel, 2);
  EXPECT_EQ(M().score, -3);
  EXPECT_EQ(world().find("score_txt")->get<eng::UiText>()->text, "-003");
}

TEST_F(Slot, StopsWaitForAllThreeReelsAndStopTheirReelOnce) {
  int shots = 0;
  auto count = ExG02_Aim::Shot.Add([&](int, int) { ++shots; });
  M().SelectGameStart();
  Run(0.1);
  M().Stop01();  // too early: the third reel has not started
  EXPECT_FALSE(M().isStop01);
  EXPECT_EQ(shots, 0);
  Run(0.15);
  M().Stop01();
  M().Stop01();
  EXPECT_TRUE(M().isStop01);
  EXPECT_EQ(shots, 1);
  M().SelectGameStart();  // the lever waits for the other two
  EXPECT_TRUE(M().isStop01);
  M().Stop02();
  M().Stop03();
  EXPECT_EQ(shots, 3);
  EXPECT_FALSE(M().isStopping);
}

TEST_F(Slot, TheLeverPulledTwiceSpinsOnceAndStoppedReelsStandStill) {
  M().SelectGameStart();
  Run(0.1);
  M().SelectGameStart();  // within the 0.2 s
  Run(0.15);
  ASSERT_TRUE(M().isStopping);
  // The manager's routines now: the clock and one per reel.
  EXPECT_EQ(world().scheduler().routine_count(), 4u);
  for (int reel = 1; reel <= 3; ++reel) {
    StopAt(reel, reel);
    const eng::Vec2 at = StripAt(reel);
    Run(3);
    EXPECT_EQ(StripAt(reel), at) << reel;
    EXPECT_TRUE(M().reels[reel - 1].strip1->active_self());
  }
  EXPECT_EQ(world().scheduler().routine_count(), 1u);
  EXPECT_FALSE(M().Spinning());
}

TEST_F(Slot, ADealShowsThePenaltyOnceAtMost) {
  for (int i = 0; i < 300; ++i) {
    M().LoadReal();
    int penalties = 0;
    for (int kind : M().targetList01) penalties += kind == M02::kPenaltyKind;
    EXPECT_LE(penalties, 1);
    const auto& slots = M().reels[2].slots2;
    for (size_t s = 0; s < slots.size(); ++s) EXPECT_EQ(slots[s]->t_id, M().targetList01[s % 5]);
  }
}

TEST_F(Slot, TheAimReadsTheSlotThatRollsUnderIt) {
  M().SelectGameStart();
  Run(0.25 + 0.37);
  M().Stop02();
  Run(0.02);
  // What the player saw under the aim is what counts.
  const auto& strip = M().reels[1].slots1;
  EXPECT_EQ(M().t_02, strip[strip.size() - 2]->t_id);
  EXPECT_TRUE(M().reels[1].aim->isOK);
}

}  // namespace
}  // namespace game
