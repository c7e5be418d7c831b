// Last-boss stage 1, the pots: what a tap on each kind is worth, sounds and
// shows; a pop counting once; Gohan's jump to the pot tapped and back; and
// the pops themselves, which a second set-up or a retry must not double.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/noodle/boss/stage01/ExB01_Obj.h"
#include "game/noodle/boss/stage01/ExGameManager_B01.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::Journal;
using B01 = ExGameManager_B01;

class Pots : public test_support::NoodleFixture<B01> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("BossExStage01", 11);
  }
  ExB01_Obj& Pot(int i) { return *M().TargetObjs[i]->get<ExB01_Obj>(); }
  // A new pop of pot i showing `kind`.
  ExB01_Obj& PotShowing(int i, int kind) {
    ExB01_Obj& pot = Pot(i);
    do pot.Reset(i);
    while (pot.obj_id != kind);
    return pot;
  }
  std::string Label() { return M().score_txt->text; }
  float Alpha(const eng::Ref<eng::Object>& o) { return o->get<eng::UiImage>()->color.a; }
  size_t Routines() { return world().scheduler().routine_count(); }
};

TEST_F(Pots, EachKindTappedScoresSoundsAndShowsItsHit) {
  struct Case {
    int kind;
    int points;
    const char* sound;
  };
  const Case cases[] = {{0, +1, "se:21"}, {1, -1, "se:12"}};
  StartPlay();
  for (const Case& c : cases) {
    ExB01_Obj& pot = PotShowing(3, c.kind);
    const eng::Ref<eng::Object>& picture = c.kind == 1 ? pot.OBJ02 : pot.OBJ01;
    const eng::Ref<eng::Object>& hit = c.kind == 1 ? pot.OBJ02_2 : pot.OBJ01_2;
    const int before = M().score;
    EXPECT_FALSE(hit->active_self());
    pot.Tap();
    EXPECT_EQ(M().score, before + c.points) << "kind " << c.kind;
    EXPECT_EQ(Sound().TakeJournal(), Journal{c.sound});
    EXPECT_EQ(Alpha(picture), 0) << "the tapped object stays in sight";
    EXPECT_TRUE(hit->active_self());
    // A second tap in the same pop counts nothing.
    pot.Tap();
    EXPECT_EQ(M().score, before + c.points);
    EXPECT_TRUE(Sound().TakeJournal().empty());
    // The next pop brings the object back whole, the hit picture gone.
    pot.Reset(3);
    EXPECT_EQ(Alpha(c.kind == 1 ? pot.OBJ02 : pot.OBJ01), 1);
    EXPECT_FALSE(pot.OBJ01_2->active_self() || pot.OBJ02_2->active_self());
  }
}

TEST_F(Pots, OnlyEggsTappedTakeTheScoreBelowZero) {
  StartPlay();
  for (int i = 0; i < 3; ++i) PotShowing(i, 1).Tap();
  EXPECT_EQ(M().score, -3);
  EXPECT_EQ(Label(), "-003");
}

TEST_F(Pots, ATapCountsWhileTheObjectIsStillDownButNotBeforePlay) {
  // On the rule card the pots have not popped yet: a tap is nothing.
  Pot(0).Tap();
  EXPECT_EQ(M().score, 0);
  StartPlay();
  ExB01_Obj& pot = PotShowing(0, 0);
  EXPECT_EQ(pot.OBJ01->local_position().y, pot.Bottom->local_position().y);
  pot.Tap();
  EXPECT_EQ(M().score, 1);
}

TEST_F(Pots, GohanJumpsToTheLastPotTappedAndRestsHalfASecondLater) {
  StartPlay();
  PotShowing(1, 0).Tap();
  Run(0.3);
  PotShowing(5, 0).Tap();
  EXPECT_TRUE(M().Player_Obj->active_self());
  EXPECT_FALSE(M().Player_Base->active_self());
  EXPECT_EQ(M().Player_Obj->local_position().x, M().PlayerPosis[5]->local_position().x);
  EXPECT_EQ(M().Player_Obj->local_position().y, M().PlayerPosis[5]->local_position().y);
  Run(0.45);
  EXPECT_TRUE(M().Player_Obj->active_self()) << "the first tap's return came early";
  Run(0.1);
  EXPECT_FALSE(M().Player_Obj->active_self());
  EXPECT_TRUE(M().Player_Base->active_self());
}

TEST_F(Pots, APopWaitsOneToFourSecondsThenRisesStaysAndSinks) {
  StartPlay();
  ExB01_Obj& pot = PotShowing(2, 0);
  const float top = pot.Top->local_position().y;
  const float bottom = pot.Bottom->local_position().y;
  // Up within 4.5 s of the reset; then half a second up, half a second down.
  double t = 0;
  while (pot.OBJ01->local_position().y != top && t < 4.6) {
    Run(1.0 / 60);
    t += 1.0 / 60;
  }
  ASSERT_EQ(pot.OBJ01->local_position().y, top) << "never rose";
  EXPECT_GE(t, 1.5 - 0.02);
  EXPECT_LE(t, 4.5 + 0.02);
  Run(0.45);
  EXPECT_EQ(pot.OBJ01->local_position().y, top);
  Run(0.6);
  EXPECT_LT(pot.OBJ01->local_position().y, top);
  EXPECT_TRUE(pot.isTapOk);
  Run(0.05);
  // Sunk and reset: a new kind down in the pot, open to a tap again.
  EXPECT_EQ(pot.Current()->local_position().y, bottom);
}

TEST_F(Pots, ASecondSetUpOrARetryLeavesOnePopRunningPerPot) {
  StartPlay();
  Run(2.2);
  const size_t steady = Routines();  // the clock and one pop a pot
  EXPECT_EQ(steady, 1u + M().TargetObjs.size());
  M().LoadTarget();
  EXPECT_EQ(Routines(), steady);
  Run(0.7);
  M().Retry();
  EXPECT_EQ(Routines(), steady);
  // Over many pops each pot still runs a single one.
  for (int second = 0; second < 20; ++second) {
    Run(1);
    EXPECT_EQ(Routines(), steady) << "after " << second << " s";
  }
}

}  // namespace
}  // namespace game
