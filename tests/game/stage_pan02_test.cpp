// Bread stage 2, corn scoop: the kernels' drift and the soup's edges, the
// drag, the scoop and what it scores, the bread that stirs after every few
// scoops, the bowl refilled when empty, challenge mode, and the end of play
// by the clock, after which nothing scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/bread/stage02/Corn.h"
#include "game/stages/bread/stage02/GameManager_P05.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::Count;

using M = MainController;
using P05 = GameManager_P05;
using Journal = std::vector<std::string>;
using Mode = GameManager::GAME_MODE;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr uint64_t kSeed = 20260202;
// Far from the spoon, in the soup's left half.
constexpr eng::Vec2 kAway{-1.8f, 0.3f};


class PanStage02 : public test_support::GameFixture {
 protected:
  // A fresh stage from its rule card to the first frame of play.
  void Play() {
    LoadStage(Util::SCENE_PAN_02, kSeed, /*screen=*/false);
    m_ = dynamic_cast<P05*>(world().controller());
    ASSERT_NE(m_, nullptr);
    m_->GameStart();
    while (m_->gameMode != Mode::PLAY) world().frame(kFrame);
    Sounds();
  }
  eng::Object& K(int i) { return *m_->corns[i]; }
  Corn& C(int i) { return *m_->CornAt(i); }
  eng::CircleCollider2D& Collider(int i) { return *K(i).get<eng::CircleCollider2D>(); }
  int Order(eng::Object& o) { return o.get<eng::SpriteRenderer>()->sorting_order; }
  eng::Object& Spoon() { return *m_->Spoon; }
  // Holds a kernel still wherever it is put.
  void Still(int i, eng::Vec2 at) {
    K(i).set_local_position(at);
    C(i).movetype = 4;
    C(i).timeleft = 100;
  }
  // Every kernel in play still, out of the spoon's way.
  void AllStillAway() {
    for (int i = 0; i < m_->max_corn; ++i)
      Still(i, {kAway.x + (i % 5) * 0.25f, kAway.y - (i / 5) * 0.25f});
  }
  void OnSpoon(int i) { Still(i, Spoon().local_position()); }
  void NextStep() {
    const double step = world().fixed_time();
    while (world().fixed_time() == step) world().frame(kFrame);
  }
  // Scoops and waits for the spoon to come back; the physics steps it took.
  int ScoopAndWait() {
    m_->Scoop();
    int steps = 0;
    while (m_->StartScoop && steps < 200) {
      NextStep();
      ++steps;
    }
    return steps;
  }
  eng::Vec2 Screen(eng::Vec2 w) { return m_->mainCamera->world_to_screen(w); }
  eng::Input& Pointer() { return *world().service<eng::Input>(); }
  Journal Sounds() { return FindSound()->TakeJournal(); }

  P05* m_ = nullptr;
};

TEST_F(PanStage02, KernelsDriftDiagonallyAndArePutBackInsideTheSoup) {
  Play();
  struct Drift {
    int movetype;
    eng::Vec2 per_step;
  };
  const Drift drifts[] = {{0, {0.01f, 0.01f}},  {1, {-0.01f, -0.01f}}, {2, {-0.01f, 0.01f}},
                          {3, {0.01f, -0.01f}}, {4, {0, 0}},           {11, {0, 0}}};
  for (const Drift& d : drifts) {
    SCOPED_TRACE("move type " + std::to_string(d.movetype));
    Still(0, {0, -0.5f});
    C(0).movetype = d.movetype;
    for (int n = 0; n < 10; ++n) NextStep();
    EXPECT_NEAR(K(0).local_position().x, d.per_step.x * 10, 1e-4);
    EXPECT_NEAR(K(0).local_position().y, -0.5f + d.per_step.y * 10, 1e-4);
  }
  // Past an edge, back a little inside it; a corner is put back on both axes.
  struct Edge {
    eng::Vec2 from, to;
  };
  const Edge edges[] = {{{0, 0.7f}, {0, 0.65f}},       {{0, -1.93f}, {0, -1.9f}},
                        {{-2.31f, 0}, {-2.2f, 0}},     {{2.31f, 0}, {2.2f, 0}},
                        {{2.6f, 1.4f}, {2.2f, 0.65f}}, {{0.5f, 0.69f}, {0.5f, 0.69f}}};
  for (const Edge& e : edges) {
    SCOPED_TRACE(std::to_string(e.from.x) + ", " + std::to_string(e.from.y));
    Still(0, e.from);
    NextStep();
    EXPECT_FLOAT_EQ(K(0).local_position().x, e.to.x);
    EXPECT_FLOAT_EQ(K(0).local_position().y, e.to.y);
  }
  // A new direction every second, from all twelve.
  std::set<int> types;
  Still(0, {0, -0.5f});
  C(0).timeleft = 0;
  for (int n = 0; n < 50 * 60; ++n) {
    NextStep();
    types.insert(C(0).movetype);
    ASSERT_GT(C(0).timeleft, 0);
    ASSERT_LE(C(0).timeleft, 1.0f);
  }
  EXPECT_EQ(types.size(), 12u);
}

TEST_F(PanStage02, AScoopLiftsEveryKernelOnTheSpoonOutForAPointEach) {
  Play();
  AllStillAway();
  for (int i : {3, 7, 12}) OnSpoon(i);
  NextStep();
  const eng::Vec2 away = K(0).local_position();
  m_->Scoop();
  EXPECT_EQ(Sounds(), Journal{"se:26"});
  EXPECT_EQ(m_->getcorns, (std::vector<int>{3, 7, 12}));
  EXPECT_EQ(Order(Spoon()), P05::kRisingSpoonOrder);
  for (int i : {3, 7, 12}) {
    EXPECT_FALSE(Collider(i).enabled());
    EXPECT_EQ(Order(K(i)), P05::kRidingOrder);
  }
  EXPECT_TRUE(Collider(0).enabled());
  EXPECT_FALSE(Collider(0).is_trigger()) << "the rest of the soup is solid again";
  EXPECT_TRUE(C(0).isInit);

  int steps = 0;
  while (m_->StartScoop && steps < 200) {
    NextStep();
    ++steps;
  }
  // From -1.2 up 0.1 a step until past 6.
  EXPECT_NEAR(steps, 72, 1);
  EXPECT_EQ(m_->Score, 3);
  EXPECT_FLOAT_EQ(Spoon().local_position().y, P05::kSpoonRestY);
  EXPECT_EQ(Order(Spoon()), P05::kSpoonOrder);
  for (int i : {3, 7, 12}) {
    EXPECT_TRUE(C(i).isGet);
    EXPECT_FALSE(C(i).isRidding);
    EXPECT_GT(K(i).local_position().y, 6) << "left out of sight above the bowl";
  }
  EXPECT_EQ(K(0).local_position(), away);
  EXPECT_FALSE(C(0).isGet);
  world().frame(kFrame);
  EXPECT_EQ(m_->ScoreText->text, "3");

  // A scooped kernel drifts no more, and the spoon back in the soup finds none.
  const eng::Vec2 top = K(3).local_position();
  NextStep();
  EXPECT_EQ(K(3).local_position(), top);
  EXPECT_NEAR(ScoopAndWait(), 72, 1) << "an empty scoop rises all the same";
  EXPECT_EQ(m_->Score, 3);
}

TEST_F(PanStage02, TheBreadStirsAfterEveryFewScoopsAndBlocksDragAndScoop) {
  struct Case {
    bool challenge;
    int every;
  };
  for (const Case& c : {Case{false, 3}, Case{true, 2}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    M::isomakemode = c.challenge;
    Play();
    AllStillAway();
    for (int n = 1; n < c.every; ++n) {
      ScoopAndWait();
      EXPECT_FALSE(m_->StartFrance) << "after scoop " << n;
      EXPECT_TRUE(m_->ObjFrance->active());
    }
    OnSpoon(0);
    NextStep();
    ScoopAndWait();
    EXPECT_EQ(m_->Score, 1);
    ASSERT_TRUE(m_->StartFrance);
    EXPECT_EQ(m_->FrancePanTimer, 0);
    EXPECT_FALSE(m_->ObjFrance->active());
    EXPECT_TRUE(m_->FrancePan->active());
    Sounds();

    // In the soup the scoop button does nothing and the finger stays put.
    const eng::Vec2 spoon = Spoon().local_position();
    m_->Scoop();
    EXPECT_FALSE(m_->StartScoop);
    Pointer().feed_down(Screen({0, 0}));
    world().frame(kFrame);
    ASSERT_TRUE(m_->isTouching);
    const eng::Vec2 finger = m_->Finger->position();
    Pointer().feed_move(Screen({1, -1}));
    world().frame(kFrame);
    EXPECT_EQ(m_->Finger->position(), finger);
    Pointer().feed_up(Screen({1, -1}));
    world().frame(kFrame);

    // It stirs twice, scattering what is left over the soup's grid, and leaves.
    std::vector<eng::Vec2> before;
    for (int i = 1; i < m_->max_corn; ++i) before.push_back(K(i).local_position());
    const eng::Vec2 scooped = K(0).local_position();
    Run(1.0);
    EXPECT_EQ(Sounds(), Journal{"se:27"});
    int moved = 0;
    for (int i = 1; i < m_->max_corn; ++i) {
      const eng::Vec2 at = K(i).local_position();
      if (at != before[i - 1]) ++moved;
      EXPECT_GE(at.x, -2.2f - 0.1f);
      EXPECT_LE(at.x, 2.2f + 0.1f);
      EXPECT_GE(at.y, -1.92f - 0.1f);
      EXPECT_LE(at.y, 0.69f + 0.1f);
    }
    EXPECT_GT(moved, m_->max_corn / 2);
    EXPECT_EQ(K(0).local_position(), scooped) << "a scooped kernel stays out";
    Run(1.0);
    EXPECT_EQ(Sounds(), Journal{"se:27"});
    EXPECT_TRUE(m_->StartFrance);
    Run(1.4);
    EXPECT_TRUE(m_->StartFrance);
    Run(0.2);
    EXPECT_FALSE(m_->StartFrance);
    EXPECT_TRUE(m_->ObjFrance->active());
    EXPECT_FALSE(m_->FrancePan->active());
    EXPECT_EQ(Spoon().local_position(), spoon);
    EXPECT_EQ(Sounds(), Journal{});
    m_->Scoop();
    EXPECT_TRUE(m_->StartScoop) << "the button works again";
    M::isomakemode = false;
  }
}

TEST_F(PanStage02, TheFingerDragsTheNewestKernelItTouchedAndDropsItOnRelease) {
  Play();
  AllStillAway();
  Still(2, {0, -0.5f});
  Still(9, {0.8f, -0.5f});
  // Pressed right on kernel 2: the marker is there from the first step.
  Pointer().feed_down(Screen({0, -0.5f}));
  world().frame(kFrame);
  EXPECT_TRUE(m_->Finger->active());
  NextStep();
  EXPECT_TRUE(m_->isTouchingCorn);
  EXPECT_EQ(m_->touching_index, 2);
  // It follows the finger, and picks up kernel 9 on the way, which has the
  // higher number: that one is dragged from then on.
  Pointer().feed_move(Screen({0.8f, -0.5f}));
  world().frame(kFrame);
  NextStep();
  EXPECT_EQ(m_->touching_index, 9);
  EXPECT_TRUE(C(2).isTouch);
  Pointer().feed_move(Screen({1.0f, -1.0f}));
  world().frame(kFrame);
  EXPECT_NEAR(K(9).position().x, 1.0f, 0.01f);
  EXPECT_NEAR(K(9).position().y, -1.0f, 0.01f);

  // Let go on the spoon, it rides it into a scoop pressed at once.
  const eng::Vec2 spoon = Spoon().position();
  Pointer().feed_move(Screen(spoon));
  world().frame(kFrame);
  C(9).movetype = 4;
  NextStep();
  m_->TouchEnd();
  EXPECT_FALSE(m_->Finger->active());
  EXPECT_FALSE(m_->isTouchingCorn);
  EXPECT_FALSE(C(2).isTouch);
  EXPECT_FALSE(C(9).isTouch);
  m_->Scoop();
  EXPECT_EQ(m_->getcorns, std::vector<int>{9});
}

// Pressed somewhere new, the finger starts there: a kernel that has drifted
// under the spot where it last came up is not picked up.
TEST_F(PanStage02, ANewTouchNeverPicksUpAKernelWhereTheLastOneEnded) {
  Play();
  AllStillAway();
  const eng::Vec2 last{-1.0f, -1.5f};
  Pointer().feed_down(Screen(last));
  world().frame(kFrame);
  Pointer().feed_up(Screen(last));
  world().frame(kFrame);
  Still(5, last);
  Pointer().feed_down(Screen({1.0f, 0.4f}));
  for (int n = 0; n < 6; ++n) world().frame(kFrame);
  EXPECT_FALSE(C(5).isTouch);
  EXPECT_FALSE(m_->isTouchingCorn);
  EXPECT_EQ(K(5).local_position(), last);
}

TEST_F(PanStage02, ScoopingTheLastKernelsBringsEveryOneBack) {
  for (bool challenge : {false, true}) {
    SCOPED_TRACE(challenge ? "challenge" : "normal");
    M::isomakemode = challenge;
    Play();
    const int all = challenge ? P05::kChallengeMaxCorn : P05::kMaxCorn;
    ASSERT_EQ(m_->max_corn, all);
    for (int i = 0; i < P05::kCorns; ++i) EXPECT_EQ(K(i).active(), i < all) << "kernel " << i;
    AllStillAway();
    // All but two scooped already, and the bread due with this scoop.
    for (int i = 2; i < all; ++i) {
      C(i).isGet = true;
      Collider(i).set_enabled(false);
      K(i).set_local_position({0, 7});
    }
    m_->FrancePanTimer = (challenge ? P05::kChallengeFranceAfter : P05::kFranceAfter) - 1;
    OnSpoon(0);
    OnSpoon(1);
    NextStep();
    ScoopAndWait();
    EXPECT_EQ(m_->Score, 2);
    for (int i = 0; i < all; ++i) {
      SCOPED_TRACE("kernel " + std::to_string(i));
      EXPECT_TRUE(K(i).active());
      EXPECT_FALSE(C(i).isGet);
      EXPECT_TRUE(C(i).isInit);
      EXPECT_TRUE(Collider(i).enabled());
      EXPECT_FALSE(Collider(i).is_trigger());
      EXPECT_EQ(Order(K(i)), P05::kCornOrder);
      // On the grid of tenths the bowl is refilled on.
      const eng::Vec2 at = K(i).local_position();
      const float a = (at.x + 2.2f) / 0.1f, b = (at.y + 1.92f) / 0.1f;
      EXPECT_NEAR(a, std::round(a), 1e-3);
      EXPECT_NEAR(b, std::round(b), 1e-3);
      EXPECT_GE(std::round(a), 0);
      EXPECT_LE(std::round(a), 44);
      EXPECT_GE(std::round(b), 0);
      EXPECT_LE(std::round(b), 26);
    }
    EXPECT_TRUE(m_->StartFrance) << "the bread comes all the same";
    M::isomakemode = false;
  }
}

TEST_F(PanStage02, NothingMovesBeforePlayAndOnlyTheClockEndsIt) {
  Start();
  WithoutScene(Util::SCENE_RESULT);
  ASSERT_TRUE(world().load_scene_now(Util::SCENE_PAN_02));
  world().frame(kFrame);
  m_ = dynamic_cast<P05*>(world().controller());
  for (int i = 0; i < P05::kCorns; ++i) EXPECT_FALSE(K(i).active());
  EXPECT_FALSE(m_->ObjFrance->active());
  m_->GameStart();
  Run(1.5);
  EXPECT_TRUE(m_->ObjFrance->active());
  Sounds();
  m_->Scoop();
  m_->TouchStart();
  EXPECT_FALSE(m_->StartScoop) << "during the banner";
  EXPECT_FALSE(m_->isTouching);
  EXPECT_EQ(Sounds(), Journal{});
  while (m_->gameMode != Mode::PLAY) world().frame(kFrame);

  // Played through with a scoop every few seconds, it lasts the whole minute.
  m_->Score = 11;
  eng::log::Capture log;
  double played = 0;
  while (m_->gameMode == Mode::PLAY && played < 70) {
    m_->Scoop();
    Run(2);
    played += 2;
  }
  EXPECT_NEAR(played, 60, 2);
  EXPECT_EQ(m_->TimerText->text, "0");
  EXPECT_EQ(M::resultScore, m_->Score);
  const Journal heard = Sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:3"), 1);
  EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
}

// The clock can run out while the spoon is on its way up: what it brings
// out after the end scores nothing, and nothing more can be scooped.
TEST_F(PanStage02, NothingScoresOnceTheClockHasRunOut) {
  Play();
  AllStillAway();
  m_->Score = 4;
  OnSpoon(0);
  OnSpoon(1);
  NextStep();
  eng::log::Capture log;
  m_->Timer = 1;
  m_->Scoop();
  while (m_->gameMode == Mode::PLAY) world().frame(kFrame);
  ASSERT_TRUE(m_->StartScoop) << "the spoon is still rising at the end";
  EXPECT_EQ(M::resultScore, 4);
  Run(2);
  EXPECT_FALSE(m_->StartScoop);
  EXPECT_EQ(m_->Score, 4);
  EXPECT_EQ(M::resultScore, 4);
  EXPECT_EQ(m_->ScoreText->text, "4");
  Sounds();
  m_->Scoop();
  m_->TouchStart();
  EXPECT_FALSE(m_->StartScoop);
  EXPECT_FALSE(m_->isTouching);
  EXPECT_EQ(Sounds(), Journal{});
  Run(3);
  EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
}

}  // namespace
}  // namespace game
