// Pasta stage 2, the chop: what a strike on the centre, the edge and outside
// scores, sounds and shows; one strike per sweep, taps during the 0.7 s after
// it scoring nothing; the centre winning over both zones whatever order the
// touches came in; and the sweep's timing, there, back and from the start
// again after a strike.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "game/noodle/pasta/stage02/ExGameManager_P02.h"
#include "noodle_fixture.h"

namespace game {
namespace {

using test_support::Journal;
using M02 = ExGameManager_P02;

class Chop : public test_support::NoodleFixture<M02> {
 protected:
  void SetUp() override {
    NoodleFixture::SetUp();
    Open("PanExStage02", 5);
    StartPlay();
  }
  ExP02_Aim& Aim() { return *Find("move").get<ExP02_Aim>(); }
  eng::Collider2D& Zone(const char* name) { return *Find(name).get<eng::Collider2D>(); }
  float X(const eng::Ref<eng::Object>& o) { return o->local_position().x; }
  float MarkerX() { return X(M().move); }
};

TEST_F(Chop, AStrikeScoresSoundsAndShowsByWhereTheMarkerStood) {
  struct Case {
    int target, points;
    Journal heard;
    const char* picture;
  };
  const Case cases[] = {
      {ExP02_Aim::kCentre, 50, {"se:32"}, "Pan3"},
      {ExP02_Aim::kEdge, 25, {"se:11"}, "Pan2"},
      {ExP02_Aim::kOutside, -10, {"se:12"}, "Pan4"},
      {7, 0, {}, "Pan4"},
  };
  for (const Case& c : cases) {
    const int before = M().score;
    M().Shot(c.target);
    EXPECT_EQ(M().score - before, c.points) << c.target;
    EXPECT_EQ(Sound().TakeJournal(), c.heard) << c.target;
    Run(0.05);
    EXPECT_TRUE(Shown("Pan1")) << c.target;
    Run(0.1);
    EXPECT_TRUE(Shown(c.picture)) << c.target;
    EXPECT_FALSE(Shown("Pan1")) << c.target;
    Run(0.6);
    EXPECT_FALSE(Shown(c.picture)) << c.target;
    EXPECT_TRUE(Shown("Pan1")) << c.target;
  }
  // Misses drive the score below zero.
  M().score = 0;
  M().Shot(ExP02_Aim::kOutside);
  EXPECT_EQ(Find("score_txt").get<eng::UiText>()->text, "-010");
}

TEST_F(Chop, TapsDuringTheStrikeScoreNothing) {
  int shots = 0;
  auto count = ExP02_Aim::Shot.Add([&](int) { ++shots; });
  M().Shot(ExP02_Aim::kCentre);
  const float frozen = MarkerX();
  for (int i = 0; i < 4; ++i) {
    Run(0.15);
    Aim().Fire();
    EXPECT_EQ(MarkerX(), frozen);
  }
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(M().score, 50);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:32"});
  // Once the zone has moved and the sweep begun again, a strike counts.
  Run(0.15);
  EXPECT_TRUE(M().isShotOK);
  M().Shot(ExP02_Aim::kEdge);
  EXPECT_EQ(M().score, 75);
}

TEST_F(Chop, OverBothZonesTheCentreWinsWhateverTheOrder) {
  ExP02_Aim& aim = Aim();
  for (bool centre_first : {true, false}) {
    aim.on_trigger_enter(Zone(centre_first ? "ok" : "goo"));
    aim.on_trigger_enter(Zone(centre_first ? "goo" : "ok"));
    aim.on_trigger_stay(Zone("goo"));
    EXPECT_EQ(aim.target, ExP02_Aim::kCentre) << centre_first;
    aim.on_trigger_exit(Zone("ok"));
    EXPECT_EQ(aim.target, ExP02_Aim::kEdge) << centre_first;
    aim.on_trigger_exit(Zone("goo"));
    EXPECT_EQ(aim.target, ExP02_Aim::kOutside) << centre_first;
  }
  // Nothing under the marker is a miss, not silence.
  std::vector<int> reported;
  auto listen = ExP02_Aim::Shot.Add([&](int t) { reported.push_back(t); });
  aim.Fire();
  EXPECT_EQ(reported, std::vector<int>{ExP02_Aim::kOutside});
  EXPECT_EQ(M().score, -10);
}

TEST_F(Chop, TheMarkerPassingTheZoneReadsEdgeCentreEdge) {
  std::vector<int> seen;
  for (int frame = 0; frame < 60; ++frame) {
    Frame();
    const int t = Aim().target;
    if (seen.empty() || seen.back() != t) seen.push_back(t);
  }
  EXPECT_EQ(seen, (std::vector<int>{-1, 2, 1, 2, -1}));
}

TEST_F(Chop, TheSweepGoesThereAndBackASecondEachWayAndAfterAStrikeFromItsStart) {
  const float start = X(M().move_start), end = X(M().move_end);
  Run(0.5 - 0.02);
  EXPECT_NEAR(MarkerX(), (start + end) / 2, 20);
  Run(0.5);
  EXPECT_NEAR(MarkerX(), end, 20);
  Run(1);
  EXPECT_NEAR(MarkerX(), start, 20);
  // Struck on the way back, far from the start.
  Run(1.3);
  const float struck = MarkerX();
  EXPECT_GT(struck, (start + end) / 2);
  M().Shot(ExP02_Aim::kOutside);
  Run(0.7 + 0.01);
  EXPECT_NEAR(MarkerX(), start, 20);
  Run(0.5);
  EXPECT_NEAR(MarkerX(), (start + end) / 2, 30);
  // The zone took one of its places.
  bool placed = false;
  for (const auto& place : M().hitPosition)
    placed = placed || place->local_position() == M().basePotision->local_position();
  EXPECT_TRUE(placed);
}

TEST_F(Chop, RetryDuringAStrikeTakesStrikesAgainFromTheStart) {
  M().Shot(ExP02_Aim::kEdge);
  Run(0.3);
  ASSERT_TRUE(Shown("Pan2"));
  M().Retry();
  EXPECT_EQ(M().score, 0);
  EXPECT_TRUE(M().isShotOK);
  EXPECT_TRUE(Shown("Pan1"));
  EXPECT_FALSE(Shown("Pan2"));
  EXPECT_EQ(MarkerX(), X(M().move_start));
  M().Shot(ExP02_Aim::kCentre);
  EXPECT_EQ(M().score, 50);
  // The cut-short strike resets nothing later on.
  Run(0.75);
  EXPECT_TRUE(M().isShotOK);
  EXPECT_TRUE(Shown("Pan1"));
}

}  // namespace
}  // namespace game
