// Last-boss stage 2, the throws: the boss's sway, one throw a second from
// where the boss stands, what a catch of each kind is worth, the third
// chili ending the stage, a caught throw ready again a second after the
// catch, and Pan's drag handle held between its fences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"
#include "game/noodle/boss/stage02/DraggableUI_ExB02.h"
#include "game/noodle/boss/stage02/ExB02_Player.h"
#include "game/noodle/boss/stage02/ExB02_Target.h"
#include "game/noodle/boss/stage02/ExGameManager_B02.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::ExResultRequests;
using test_support::Journal;
using B02 = ExGameManager_B02;

class Throws : public test_support::NoodleFixture<B02> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("BossExStage02", 21);
  }
  ExB02_Target& Target(int i) { return *M().targetObjs[i]->get<ExB02_Target>(); }
  eng::Object& PlayerObj() { return Find("Player"); }
  float BossX() { return M().Boss->local_position().x; }
  float X(const eng::Ref<eng::Object>& o) { return o->local_position().x; }
  int Flying() {
    int n = 0;
    for (size_t i = 0; i < M().targetObjs.size(); ++i)
      n += M().targetObjs[i]->active_self() && !Target(static_cast<int>(i)).isShotOK();
    return n;
  }
  // Target i thrown at Pan so it lands in Pan's reach, showing `kind`.
  ExB02_Target& ThrowAtPan(int i, int kind) {
    ExB02_Target& t = Target(i);
    do t.Reset(i);
    while (t.obj_id != kind);
    const eng::Vec2 pan = PlayerObj().local_position();
    t.Tap({pan.x, pan.y + 150});
    return t;
  }
};

TEST_F(Throws, TheBossSwaysCentreRightCentreLeftASecondALeg) {
  StartPlay();
  const float centre = X(M().Boss_Start), left = X(M().Boss_Left), right = X(M().Boss_Right);
  const float expected[] = {right, centre, left, centre, right, centre};
  // Play began a frame ago; a leg is 300 pixels a second.
  constexpr float kFrameOfSway = 6;
  EXPECT_NEAR(BossX(), centre, kFrameOfSway);
  for (float want : expected) {
    Run(1);
    EXPECT_NEAR(BossX(), want, kFrameOfSway);
  }
}

TEST_F(Throws, OneThrowASecondStraightDownFromTheBossUntilThePoolIsInTheAir) {
  StartPlay();
  // Pan well away from every throw.
  PlayerObj().set_local_position({-1000, PlayerObj().local_position().y});
  Run(0.95);
  EXPECT_EQ(Flying(), 0);
  Run(0.05);
  ASSERT_EQ(Flying(), 1);
  const eng::Vec2 thrown = M().targetObjs[0]->local_position();
  EXPECT_NEAR(thrown.x, BossX(), 6);
  EXPECT_NEAR(thrown.y, M().Boss->local_position().y, 6);
  Run(2);
  EXPECT_EQ(M().targetObjs[0]->local_position().x, thrown.x) << "not straight down";
  EXPECT_LT(M().targetObjs[0]->local_position().y, thrown.y);
  EXPECT_EQ(Flying(), 3);
  Run(2);
  // Four seconds of fall: the first is down at the end line and gone.
  EXPECT_NEAR(M().targetObjs[0]->local_position().y, M().Boss_End->local_position().y, 0.5);
  EXPECT_FALSE(Target(0).isShotOK());
  // With every throwable in the air or reloading, a throw finds none.
  for (size_t i = 0; i < M().targetObjs.size(); ++i) Target(static_cast<int>(i)).isTapOk = false;
  const int before = Flying();
  M().CheckTarget();
  EXPECT_EQ(Flying(), before);
}

TEST_F(Throws, AnEggScoresAChiliCostsALifeAndTheThirdChiliEndsTheStage) {
  eng::log::Capture log;
  StartPlay();
  M().Boss->set_local_position({-2000, 0});  // its own throws out of the way
  ThrowAtPan(0, 0);
  Run(0.6);
  EXPECT_EQ(M().score, 1);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:11"});
  for (int chili = 1; chili <= 3; ++chili) {
    ThrowAtPan(chili, 1);
    Run(0.6);
    EXPECT_EQ(M().life, 3 - chili);
    EXPECT_EQ(Sound().TakeJournal(), Journal{"se:12"});
    if (chili < 3) {
      EXPECT_FALSE(M().lifes[3 - chili]->active_self());
    }
  }
  EXPECT_EQ(M().score, 1);
  EXPECT_FALSE(M().isPlaying);
  EXPECT_EQ(ExResultRequests(log), 1);
  EXPECT_EQ(MainController::resultScore, 1);
}

TEST_F(Throws, PansFaceShowsTheCatchAndTheHurt) {
  StartPlay();
  M().Boss->set_local_position({-2000, 0});
  auto* pan = PlayerObj().get<ExB02_Player>();
  ThrowAtPan(0, 0);
  Run(0.35);  // contact, then a tenth of a second
  EXPECT_TRUE(pan->CatchImg->active_self());
  EXPECT_FALSE(pan->DefaultImg->active_self());
  Run(0.6);
  EXPECT_TRUE(pan->DefaultImg->active_self());
  ThrowAtPan(1, 1);
  Run(0.35);
  EXPECT_TRUE(pan->DamageImg->active_self());
}

TEST_F(Throws, ACaughtThrowIsReadyASecondAfterTheCatchAndStaysReady) {
  // On the rule card: nothing else throws, and catches count for nothing.
  M().LoadTarget();
  ExB02_Target& t = ThrowAtPan(0, 0);
  for (int frame = 0; frame < 60 && t.objs[0]->active_self(); ++frame) Frame();
  ASSERT_FALSE(t.objs[0]->active_self()) << "not caught";
  Run(0.95);
  EXPECT_FALSE(t.isShotOK());
  Run(0.1);
  EXPECT_TRUE(t.isShotOK()) << "not ready a second after the catch";
  // Past the end of the fall it was caught out of: still ready.
  Run(3);
  EXPECT_TRUE(t.isShotOK());
  EXPECT_EQ(M().score, 0);
}

TEST_F(Throws, DraggingPanKeepsItBetweenTheFencesWhereverTheFingerGoes) {
  StartPlay();
  auto* drag = PlayerObj().get<DraggableUI_ExB02>();
  auto* rect = PlayerObj().get<eng::UiRect>();
  const eng::Vec2 at = rect->screen_center();
  eng::PointerEvent e;
  e.position = at;
  drag->on_begin_drag(e);
  ASSERT_TRUE(drag->dragging);
  auto move = [&](eng::Vec2 by) {
    e.delta = by;
    e.position = e.position + by;
    drag->on_drag(e);
  };
  const float start_y = PlayerObj().local_position().y;
  move({30, -40});  // screen y down: up the garden
  EXPECT_NEAR(PlayerObj().local_position().y, start_y + 40, 0.01);
  // Far up past the top fence, in steps: held at it, never beyond or elsewhere.
  for (int i = 0; i < 20; ++i) move({5, -100});
  EXPECT_NEAR(PlayerObj().local_position().y, drag->HighestY(), 0.01);
  const float x = PlayerObj().local_position().x;
  move({-50, -30});
  EXPECT_NEAR(PlayerObj().local_position().y, drag->HighestY(), 0.01);
  EXPECT_NEAR(PlayerObj().local_position().x, x - 50, 0.01);
  // Back down past the bottom fence in one long move.
  move({0, 3000});
  EXPECT_NEAR(PlayerObj().local_position().y, drag->LowestY(), 0.01);
  drag->on_end_drag(e);
  EXPECT_FALSE(drag->dragging);
  move({0, -300});
  EXPECT_NEAR(PlayerObj().local_position().y, drag->LowestY(), 0.01) << "moved after the drag";
}

}  // namespace
}  // namespace game
