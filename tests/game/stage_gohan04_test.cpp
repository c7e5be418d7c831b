// Rice stage 4, the cod-roe runner: the rise while the finger is held, what
// each piece does to the roe from the side and from above, the pass points,
// the spawns of both modes, and the end of play that happens once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/common/MainController.h"
#include "gohan04_fixture.h"

namespace game {
namespace {

using test_support::ResultRequests;

using Mode = GameManager::GAME_MODE;
using test_support::Journal;
constexpr float kGround = 0.4f;

class GohanStage04 : public test_support::Gohan04Fixture {
 protected:
  void TearDown() override {
    MainController::isomakemode = false;
    Gohan04Fixture::TearDown();
  }
  // Keeps the roe floating at `y`, over everything, out of every piece's way.
  void Float(float y) {
    Roe().get<eng::Rigidbody2D>()->set_gravity_scale(0);
    Roe().get<eng::Rigidbody2D>()->set_velocity({0, 0});
    Roe().set_local_position({Roe().local_position().x, y});
  }
  // The top of a piece's outline, in the field's units.
  float Top(eng::Object& piece) {
    return piece.get<eng::BoxCollider2D>()->bounds().max.y - M().field->position().y;
  }
};

TEST_F(GohanStage04, AHeldFingerLiftsTheRoeToTheCeilingAndAgainFromTheGround) {
  Play();
  const float ground = Roe().local_position().y;
  EXPECT_NEAR(ground, kGround, 0.02f);
  EXPECT_TRUE(RoeLogic().canJump);
  Press();
  Steps(1);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:16"});
  EXPECT_EQ(Face(), RoeLogic().JumpFace);
  // 0.1 a step, until it has reached the ceiling.
  std::vector<float> ys;
  while (RoeLogic().isLongTapStart && ys.size() < 100) {
    Steps(1);
    ys.push_back(Roe().local_position().y);
  }
  ASSERT_GE(ys.size(), 3u);
  for (size_t i = 1; i + 1 < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 0.1f, 1e-4f);
  const float top = *std::max_element(ys.begin(), ys.end());
  EXPECT_GE(top, TaracoManager::kCeiling);
  EXPECT_LT(top, TaracoManager::kCeiling + 0.1f);
  EXPECT_EQ(Face(), RoeLogic().RunFace01);
  // The finger stays down: it falls all the same, and no second jump in the air.
  Steps(20);
  EXPECT_LT(Roe().local_position().y, top - 0.3f);
  EXPECT_EQ(Sound().TakeJournal(), Journal{});
  int steps = 0;
  while (!RoeLogic().isLongTapStart && steps++ < 200) Steps(1);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:16"}) << "up again once it is on the ground";
  EXPECT_LT(Roe().local_position().y, ground + 0.25f);

  // Let go halfway: it stops rising at once.
  Steps(5);
  Release();
  Steps(2);
  const float at = Roe().local_position().y;
  EXPECT_FALSE(RoeLogic().isLongTapStart);
  Steps(3);
  EXPECT_LT(Roe().local_position().y, at);
}

TEST_F(GohanStage04, WhatTheRoeMeetsFromTheSideAndFromAbove) {
  struct Case {
    const char* tag;
    bool above;
    bool ride;  // else a hit
  };
  const Case cases[] = {
      {"B02", false, false}, {"B03", false, false}, {"B04", false, false}, {"G01", false, false},
      {"G02", false, false}, {"G03", false, false}, {"B02", true, false},  {"B03", true, false},
      {"B04", true, false},  {"G01", true, true},   {"G02", true, true},   {"G03", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.above ? " from above" : " from the side"));
    Play();
    M().Score = 20;
    eng::Object& piece = Spawn(c.tag);
    BillMoving& bill = *piece.get<BillMoving>();
    if (c.above) {
      // Dropped from just over its top, onto its middle.
      Place(piece, Roe().local_position().x + 0.1f);
      Roe().set_local_position({Roe().local_position().x, Top(piece) + 0.3f});
    } else {
      PlaceBesideRoe(piece);
    }
    Sound().TakeJournal();
    const int hp = M().Hp;
    for (int i = 0; i < 40 && M().Hp == hp && M().Score == 20; ++i) Steps(1);
    const double met = world().time();
    if (c.ride) {
      EXPECT_EQ(M().Score, 30);
      EXPECT_EQ(M().Hp, 3);
      EXPECT_EQ(Sound().TakeJournal(), Journal{"se:18"});
      EXPECT_TRUE(bill.isRide);
      EXPECT_EQ(Face(), RoeLogic().RideFace);
      EXPECT_TRUE(RoeSolid());
      // It stands on the rice, and can jump from it.
      Steps(10);
      EXPECT_NEAR(Roe().local_position().y, Top(piece), 0.15f);
      EXPECT_TRUE(RoeLogic().canJump);
    } else {
      EXPECT_EQ(M().Score, 20);
      EXPECT_EQ(M().Hp, 2);
      EXPECT_EQ(Sound().TakeJournal(), Journal{"se:17"});
      EXPECT_TRUE(bill.isHit);
      EXPECT_EQ(Face(), RoeLogic().HitFace);
      EXPECT_FALSE(RoeSolid()) << "the piece slides through it";
    }
    EXPECT_FALSE(bill.isOK);
    EXPECT_EQ(M().gameMode, Mode::PLAY);
    EXPECT_TRUE(piece.get<eng::BoxCollider2D>()->enabled());
    // The face goes back to running a second after the contact.
    Run(met + 0.9 - world().time());
    EXPECT_NE(Face(), RoeLogic().RunFace01);
    Run(0.2);
    EXPECT_EQ(Face(), RoeLogic().RunFace01);
    EXPECT_FALSE(RoeLogic().isHiting);
  }
}

TEST_F(GohanStage04, AJumpFromARiceBowlRisesAllTheWay) {
  Play();
  eng::Object& bowl = Spawn("G02");
  Place(bowl, Roe().local_position().x + 0.5f);
  Roe().set_local_position({Roe().local_position().x, Top(bowl) + 0.1f});
  Steps(15);
  ASSERT_TRUE(bowl.get<BillMoving>()->isRide);
  ASSERT_TRUE(RoeLogic().canJump);
  // Up off the rice and out of the bowl's outline at the full rise: leaving
  // a bowl it stood on does not end the jump.
  Press();
  Steps(2);
  const float from = Roe().local_position().y;
  Steps(10);
  EXPECT_NEAR(Roe().local_position().y - from, 10 * TaracoManager::kRise, 1e-3f);
  EXPECT_TRUE(RoeLogic().isLongTapStart);
  EXPECT_TRUE(RoeSolid());
}

TEST_F(GohanStage04, AnEggIsEatenAtEachOfItsHeights) {
  Play();
  std::set<float> heights;
  for (int i = 0; i < 12; ++i) {
    eng::Object& egg = Spawn("B01");
    heights.insert(egg.local_position().y);
    world().destroy_now(egg);
  }
  EXPECT_EQ(heights, (std::set<float>{0.71f, 1.5f, 2.5f}));

  for (float y : {0.71f, 1.5f, 2.5f}) {
    SCOPED_TRACE(y);
    Play();
    eng::Object& egg = Spawn("B01");
    egg.set_local_position({Roe().local_position().x + 0.5f, y});
    Place(egg, Roe().local_position().x + 0.5f);
    const eng::Ref<eng::Object> ref(&egg);
    // Lifted to the egg's height as it comes, then let go.
    Float(y - 0.25f);
    Steps(25);
    EXPECT_EQ(M().Score, 15);
    EXPECT_EQ(Sound().TakeJournal(), Journal{"se:19"});
    world().frame(eng::World::kHeadlessFrame);
    EXPECT_FALSE(ref) << "the egg stays after it was eaten";
    EXPECT_EQ(M().Hp, 3);
    EXPECT_TRUE(RoeSolid());
  }
}

TEST_F(GohanStage04, AHitIsSatOutInPlaceAndCostsOneLifeHoweverManyPiecesComeInIt) {
  Play();
  // Three pieces touched within the same second.
  eng::Object& a = Spawn("B02");
  eng::Object& b = Spawn("G02");
  eng::Object& c = Spawn("B04");
  PlaceBesideRoe(a);
  Place(b, Roe().local_position().x + 1.0f);
  Place(c, Roe().local_position().x + 1.2f);
  const float x = Roe().position().x;
  int steps = 0;
  while (M().Hp == 3 && steps++ < 20) Steps(1);
  ASSERT_EQ(M().Hp, 2);
  const float y = Roe().local_position().y;
  Steps(40);
  EXPECT_EQ(M().Hp, 2) << "the other two came within the hit's second";
  EXPECT_FALSE(b.get<BillMoving>()->isHit);
  EXPECT_FLOAT_EQ(Roe().local_position().y, y) << "held where it was hit, not through the table";
  EXPECT_FLOAT_EQ(Roe().position().x, x);
  // Once the last piece has slid out of it, it is solid and on the table again.
  while (!RoeSolid() && steps++ < 300) Steps(1);
  EXPECT_TRUE(RoeSolid());
  EXPECT_GT(Roe().position().x, c.position().x);
  Steps(20);
  EXPECT_NEAR(Roe().local_position().y, kGround, 0.02f);
  EXPECT_TRUE(RoeLogic().canJump);
  // The next piece after the second is up hurts again.
  eng::Object& d = Spawn("B03");
  PlaceBesideRoe(d);
  Steps(20);
  EXPECT_EQ(M().Hp, 1);
  EXPECT_TRUE(d.get<BillMoving>()->isHit);
}

TEST_F(GohanStage04, APiecePassedUntouchedScoresFiveOnceAndWithinASecond) {
  Play();
  Float(3.5f);
  eng::Object& passed = Spawn("B03");
  eng::Object& ridden = Spawn("G01");
  eng::Object& hit = Spawn("B02");
  eng::Object& egg = Spawn("B01");
  ridden.get<BillMoving>()->isRide = true;
  hit.get<BillMoving>()->isHit = true;
  for (eng::Object* o : {&passed, &ridden, &hit, &egg}) Place(*o, Roe().local_position().x + 0.3f);
  // It has passed when its middle is left of the roe's; the score comes at
  // the next tick of the clock.
  while (passed.position().x >= Roe().position().x) Steps(1);
  const double at = world().time();
  while (M().Score == 0 && world().time() < at + 2) world().frame(eng::World::kHeadlessFrame);
  EXPECT_EQ(M().Score, 5);
  EXPECT_LE(world().time() - at, 1.0 + 1e-6);
  EXPECT_TRUE(passed.get<BillMoving>()->isOK);
  Run(3);
  EXPECT_EQ(M().Score, 5) << "once only, and nothing for the ridden, the hit or the egg";
  EXPECT_EQ(Sound().TakeJournal(), Journal{}) << "passing is silent";
}

TEST_F(GohanStage04, PiecesComeInFromTheRightAndGoASecondAfterTheLeftEdge) {
  Play();
  Float(3.5f);
  eng::Object& bowl = Spawn("G03");
  EXPECT_FLOAT_EQ(bowl.local_position().x, BillMoving::kStartX - BillMoving::kStepX);
  EXPECT_FLOAT_EQ(bowl.local_position().y, BillMoving::kGroundY);
  EXPECT_NEAR(bowl.get<eng::BoxCollider2D>()->bounds().min.y - M().field->position().y, kGround,
              1e-4f)
      << "it stands on the table";
  Place(bowl, BillMoving::kEndX + 0.05f);
  const eng::Ref<eng::Object> ref(&bowl);
  while (bowl.get<BillMoving>()->currentPosition >= BillMoving::kEndX) Steps(1);
  const double passed = world().time();
  const float from = bowl.local_position().x;
  int steps = 0;
  float x = from;
  while (ref && world().time() < passed + 2) {
    Steps(1);
    if (!ref) break;
    ++steps;
    x = ref->local_position().x;
  }
  ASSERT_FALSE(ref) << "still there 2 s after the left edge";
  EXPECT_NEAR(world().time() - passed, BillMoving::kLinger, 0.03);
  EXPECT_NEAR(x, from - steps * BillMoving::kStepX, 1e-4f) << "sliding on until it goes";
  EXPECT_GE(steps, 48);
}

TEST_F(GohanStage04, AnEggThatComesOutInsideAPieceGivesWay) {
  Play();
  Float(3.5f);
  // A piece and an egg spawned in the same second start together at the
  // right edge; the egg's height is drawn as it starts.
  std::map<std::string, std::set<bool>> outcomes;
  for (int round = 0; round < 24; ++round) {
    for (const char* tag : {"B03", "G01", "B04", "B01"}) {
      SCOPED_TRACE(std::string(tag) + ", round " + std::to_string(round));
      eng::Object* piece = world().spawn(M().billPrefabs[0], {0, 0}, 0, M().field.get());
      for (const auto& p : M().billPrefabs)
        if (p.name == tag) piece = world().spawn(p, {0, 0}, 0, M().field.get());
      for (const auto& p : M().gohanPrefabs)
        if (p.name == tag) piece = world().spawn(p, {0, 0}, 0, M().field.get());
      eng::Object* egg = world().spawn(M().billPrefabs[0], {0, 0}, 0, M().field.get());
      const eng::Ref<eng::Object> p(piece), e(egg);
      Steps(1);
      ASSERT_TRUE(p || e);
      if (std::string(tag) == "B01") {
        // Two eggs on one height: the first to hear of it gives way.
        outcomes[tag].insert(p && e);
      } else {
        EXPECT_TRUE(p) << "the piece stays";
        outcomes[tag].insert(static_cast<bool>(e));
        // An egg that stayed is clear of the piece.
        if (p && e) {
          const eng::Rect box = p->get<eng::BoxCollider2D>()->bounds();
          const eng::Rect egg_box = e->get<eng::BoxCollider2D>()->bounds();
          EXPECT_TRUE(egg_box.min.y > box.max.y || egg_box.max.y < box.min.y);
        }
      }
      for (BillMoving* b : world().find_all_of_type<BillMoving>()) world().destroy_now(b->object());
    }
  }
  EXPECT_EQ(M().Score, 0);
  // Each way has come up: the egg inside, and beside or above.
  for (const char* tag : {"B03", "G01", "B04", "B01"}) EXPECT_EQ(outcomes[tag].size(), 2u) << tag;
}

TEST_F(GohanStage04, EveryKindIsAsLikelyAndComesEveryFourOrFiveSeconds) {
  Play();
  Float(3.5f);
  std::map<std::string, int> kinds;
  constexpr int kDraws = 1400;
  for (int i = 0; i < kDraws; ++i) M().BillStart();
  for (BillMoving* b : world().find_all_of_type<BillMoving>()) {
    kinds[b->object().tag()]++;
    world().destroy_now(b->object());
  }
  ASSERT_EQ(kinds.size(), 7u);
  for (const auto& [tag, n] : kinds) EXPECT_NEAR(n, kDraws / 7.0, 45) << tag;
}

TEST_F(GohanStage04, SpawnsOfEachModeOverTheWholeMinute) {
  struct Case {
    bool challenge;
    int hp;
    int min_eggs, max_eggs;
  };
  for (const Case& c : {Case{false, 3, 0, 5}, Case{true, 1, 11, 22}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    MainController::isomakemode = c.challenge;
    Play();
    EXPECT_EQ(M().Hp, c.hp);
    EXPECT_TRUE(Shown("Life01"));
    EXPECT_EQ(Shown("Life02"), !c.challenge);
    EXPECT_EQ(Shown("Life03"), !c.challenge);
    Float(3.5f);
    // Seconds into play at which each piece showed.
    const double begun = world().time() - 5 * eng::World::kFixedStep;
    std::map<uint64_t, std::pair<int, std::string>> seen;
    while (M().IsPlaying()) {
      world().frame(eng::World::kHeadlessFrame);
      for (BillMoving* b : world().find_all_of_type<BillMoving>())
        seen.emplace(
            b->object().serial(),
            std::pair{static_cast<int>(std::lround(world().time() - begun)), b->object().tag()});
    }
    std::vector<int> pieces;
    int eggs = 0;
    for (const auto& [serial, s] : seen) {
      EXPECT_LE(s.first, 58) << "nothing comes in the last two seconds";
      if (s.second == "B01") ++eggs;
      // In challenge mode an extra egg cannot be told from a drawn one.
      if (!c.challenge || s.second != "B01") pieces.push_back(s.first);
    }
    std::sort(pieces.begin(), pieces.end());
    if (!c.challenge) {
      ASSERT_GE(pieces.size(), 11u);
      int last = 0;
      std::set<int> gaps;
      for (int at : pieces) {
        gaps.insert(at - last);
        last = at;
      }
      EXPECT_EQ(gaps, (std::set<int>{4, 5}));
    }
    EXPECT_GE(eggs, c.min_eggs);
    EXPECT_LE(eggs, c.max_eggs);
  }
}

TEST_F(GohanStage04, InChallengeModeOneHitEndsTheStage) {
  MainController::isomakemode = true;
  Play();
  M().Score = 35;
  eng::log::Capture log;
  PlaceBesideRoe(Spawn("G02"));
  Steps(10);
  EXPECT_EQ(M().gameMode, Mode::GAMEOVER);
  EXPECT_EQ(M().Hp, 0);
  EXPECT_FALSE(Shown("Life01"));
  EXPECT_EQ(MainController::resultScore, 35);
  EXPECT_FALSE(MainController::isContinue);
  EXPECT_EQ(ResultRequests(log), 1);
}

TEST_F(GohanStage04, PushedOffTheLeftEdgeTheStageEndsAtOnce) {
  Play();
  M().Score = 25;
  eng::log::Capture log;
  Roe().set_position({TaracoManager::kFrameOutX - 0.01f, Roe().position().y});
  Steps(1);
  EXPECT_EQ(M().gameMode, Mode::GAMEOVER);
  EXPECT_EQ(M().Hp, 0);
  for (const char* life : {"Life01", "Life02", "Life03"}) EXPECT_FALSE(Shown(life)) << life;
  EXPECT_EQ(MainController::resultScore, 25);
  EXPECT_EQ(Sound().TakeJournal(), Journal{}) << "leaving is silent";
  // Still out, step after step: the result screen is asked for once.
  Run(2);
  EXPECT_EQ(ResultRequests(log), 1);
}

// The end can be reached more than once in one step or tick; only the first
// counts, and nothing scores or costs after it.
TEST_F(GohanStage04, PlayEndsOnceHoweverManyWaysItIsReached) {
  struct Case {
    const char* what;
    bool challenge;
    void (*arrange)(GohanStage04& t);
    int result, timer;
  };
  const Case cases[] = {
      {"the last life and an egg in one step", true,
       [](GohanStage04& t) {
         eng::Object& obstacle = t.Spawn("B04");
         eng::Object& egg = t.Spawn("B01");
         egg.set_local_position({egg.local_position().x, 0.71f});
         t.PlaceBesideRoe(obstacle);
         t.PlaceBesideRoe(egg);
       },
       5, 60},
      {"the last life just before the tick that runs out the clock", true,
       [](GohanStage04& t) {
         // Right after a tick, so the next is a second away.
         while (t.M().Timer == 60) t.Frame();
         t.M().Timer = 1;
         eng::Object& obstacle = t.Spawn("B02");
         // Its edge reaches the roe's some 0.94 s from now.
         const float edges = TaracoManager::kFootWidth + 0.4f;
         t.Place(obstacle, t.Roe().local_position().x + edges + 0.01f + 0.02f * 46);
       },
       5, 1},
      {"the last life, then off the left edge", true,
       [](GohanStage04& t) {
         t.PlaceBesideRoe(t.Spawn("B03"));
         t.Steps(10);
         t.Roe().set_position({TaracoManager::kFrameOutX - 1, t.Roe().position().y});
       },
       5, 60},
      {"the time-out, then hits, eggs and the edge", false,
       [](GohanStage04& t) { t.M().Timer = 1; }, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainController::isomakemode = c.challenge;
    Play();
    M().Score = 5;
    eng::log::Capture log;
    c.arrange(*this);
    Run(1.5);
    ASSERT_EQ(M().gameMode, Mode::GAMEOVER);
    const int hp = M().Hp;
    EXPECT_GE(hp, 0);
    EXPECT_EQ(M().Score, c.result);
    EXPECT_EQ(MainController::resultScore, c.result);
    EXPECT_EQ(M().ScoreText->text, std::to_string(c.result));

    // The stage stays up while the result screen is missing: let more land.
    for (const char* tag : {"B02", "B01", "G03"}) {
      eng::Object& piece = Spawn(tag);
      if (std::string(tag) == "B01") piece.set_local_position({piece.local_position().x, 0.71f});
      PlaceBesideRoe(piece);
      Steps(60);
    }
    Roe().set_position({TaracoManager::kFrameOutX - 2, Roe().position().y});
    M().PushBackSelectButton();
    Run(1.5);
    EXPECT_EQ(M().Hp, hp);
    EXPECT_EQ(M().Score, c.result);
    EXPECT_EQ(MainController::resultScore, c.result);
    EXPECT_EQ(ResultRequests(log), 1);
    EXPECT_EQ(M().Timer, c.timer);
  }
}

TEST_F(GohanStage04, ARoeKeptOutOfTheWayRunsTheClockOutWithOneCountdown) {
  Play();
  Float(3.5f);
  M().Score = 45;
  eng::log::Capture log;
  Run(58.9);
  EXPECT_EQ(M().gameMode, Mode::PLAY);
  Run(1.2);
  EXPECT_EQ(M().gameMode, Mode::GAMEOVER);
  EXPECT_EQ(M().TimerText->text, "0");
  EXPECT_EQ(MainController::resultScore, M().Score);
  EXPECT_GT(M().Score, 45) << "the pieces that passed under it scored";
  EXPECT_EQ(M().Score % 5, 0);
  const Journal heard = Sound().TakeJournal();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:3"), 1) << "the closing countdown";
  Run(2);
  EXPECT_EQ(ResultRequests(log), 1);
}

TEST_F(GohanStage04, TheFingerDoesNothingOutsidePlay) {
  Open();
  EXPECT_FALSE(Roe().active()) << "no roe on the rule card";
  M().GameStart();
  Run(GameManager::kBannerDelay + GameManager::kBannerTime + 0.02);
  Steps(5);
  M().HitObj();
  M().HitObj();
  M().HitObj();
  ASSERT_EQ(M().gameMode, Mode::GAMEOVER);
  Sound().TakeJournal();
  Press();
  Steps(10);
  EXPECT_EQ(Sound().TakeJournal(), Journal{});
  EXPECT_NEAR(Roe().local_position().y, kGround, 0.02f);
}

}  // namespace
}  // namespace game
