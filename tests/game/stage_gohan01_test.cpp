// Rice stage 1: the bowl, the tea and side dishes rising in their lanes, what
// each contact does, challenge mode, and the end of play that happens once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/common/MainController.h"
#include "gohan01_fixture.h"

namespace game {
namespace {

using test_support::Count;

using Mode = GameManager::GAME_MODE;
using test_support::Journal;
constexpr double kStep = eng::World::kFixedStep;


class GohanStage01 : public test_support::Gohan01Fixture {};

TEST_F(GohanStage01, PiecesRiseInTheLanesOfTheirKind) {
  Open();  // before play: no bowl to catch them, no clock spawning others
  const std::set<float> okazuLanes(OkazuMoving::kOkazuLaneX.begin(),
                                   OkazuMoving::kOkazuLaneX.end());
  const std::set<float> ochaLanes(OkazuMoving::kOchaLaneX.begin(), OkazuMoving::kOchaLaneX.end());
  EXPECT_EQ(ochaLanes, (std::set<float>{-1.41f, -0.58f, 0, 0.42f, 1.36f}));
  for (bool ocha : {false, true}) {
    SCOPED_TRACE(ocha ? "tea" : "side dish");
    std::set<float> seen;
    std::set<std::string> kinds;
    for (int i = 0; i < 60; ++i) {
      eng::Object& piece = Spawn(ocha);
      kinds.insert(piece.name());
      Steps(1);
      // Placed by its first step, then 0.025 up that step.
      EXPECT_FLOAT_EQ(piece.position().y, OkazuMoving::kStartY + OkazuMoving::kRise);
      seen.insert(piece.position().x);
      // Off the table before the next comes: two teas that meet wipe each other out.
      world().destroy_now(piece);
    }
    EXPECT_EQ(seen, ocha ? ochaLanes : okazuLanes);
    EXPECT_EQ(kinds.size(), ocha ? 1u : 7u);
  }
}

TEST_F(GohanStage01, APiecePastTheTopGoesASecondLaterStillRising) {
  Play();
  Bowl().set_active(false);
  eng::Object& tea = Spawn(true);
  Steps(1);
  Place(tea, 0, OkazuMoving::kEndY - 0.01f);
  eng::Ref<eng::Object> ref(&tea);
  Steps(1);  // past the top from this step on
  const double passed = world().time();
  const float from = tea.position().y;
  ASSERT_GT(from, OkazuMoving::kEndY);
  float y = from;
  int steps = 0;
  while (ref && world().time() < passed + 2) {
    Steps(1);
    if (!ref) break;
    ++steps;
    y = ref->position().y;
  }
  ASSERT_FALSE(ref) << "still on the table 2 s after passing the top";
  EXPECT_NEAR(world().time() - passed, 1.0, 0.03);
  // It rose its 0.025 a step up to the last step it was there.
  EXPECT_NEAR(y, from + steps * OkazuMoving::kRise, 1e-4);
  EXPECT_GE(steps, 48);
}

TEST_F(GohanStage01, WhatTheBowlMeets) {
  struct Case {
    const char* what;
    bool ocha;
    const char* tag;  // as the piece is tagged when it arrives
    int score, hp;
    bool gone, stopped;
    Journal sounds;
  };
  const Case cases[] = {
      {"tea", true, "Ocha", 1, 3, true, true, {"se:11"}},
      {"side dish", false, "Okazu", 0, 2, true, true, {"se:12"}},
      {"something else", true, "Goal", 0, 3, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    eng::Object& piece = Spawn(c.ocha);
    piece.set_tag(c.tag);
    Steps(1);
    PlaceUnderBowl(piece);
    eng::Ref<eng::Object> ref(&piece);
    BowlLogic().PushRightButton();
    const auto* body = Bowl().get<eng::Rigidbody2D>();
    // Up to the step it arrives; the bowl stops in it, then the held button
    // drives it again.
    for (int i = 0; i < 6 && ref && !ref->destroying(); ++i) Steps(1);
    EXPECT_EQ(M().Score, c.score);
    EXPECT_EQ(M().Hp, c.hp);
    EXPECT_EQ(!ref || ref->destroying(), c.gone);
    EXPECT_EQ(body->velocity().x == 0, c.stopped);
    EXPECT_EQ(Sound().TakeJournal(), c.sounds);
    Steps(1);
    EXPECT_FLOAT_EQ(body->velocity().x, MisoshiruManager::MOVE_SPEED);
  }
}

TEST_F(GohanStage01, EachSideDishTakesALifeAndItsIcon) {
  Play();
  EXPECT_EQ(M().Hp, 3);
  struct After {
    int hp;
    bool life1, life2, life3;
    Mode mode;
  };
  const After hits[] = {{2, true, true, false, Mode::PLAY},
                        {1, true, false, false, Mode::PLAY},
                        {0, false, false, false, Mode::GAMEOVER}};
  M().Score = 4;
  eng::log::Capture log;
  for (const After& a : hits) {
    SCOPED_TRACE(a.hp);
    eng::Object& dish = Spawn(false);
    Steps(1);
    PlaceUnderBowl(dish);
    Steps(2);
    EXPECT_EQ(M().Hp, a.hp);
    EXPECT_EQ(Shown("Life01"), a.life1);
    EXPECT_EQ(Shown("Life02"), a.life2);
    EXPECT_EQ(Shown("Life03"), a.life3);
    EXPECT_EQ(M().gameMode, a.mode);
  }
  EXPECT_EQ(MainController::resultScore, 4);
  EXPECT_FALSE(MainController::isContinue);
  EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
}

TEST_F(GohanStage01, TheHitFaceLastsASecondFromTheFirstHit) {
  Play();
  constexpr double kFrame = eng::World::kHeadlessFrame;
  // The time of the frame in which a side dish reaches the bowl.
  const auto hit = [&] {
    eng::Object& dish = Spawn(false);
    Steps(1);
    PlaceUnderBowl(dish);
    const int hp = M().Hp;
    while (M().Hp == hp) world().frame(kFrame);
    return world().time();
  };
  const double first = hit();
  EXPECT_EQ(BowlFace(), "misoshiru_hit");
  Run(0.5);
  const double second = hit();
  EXPECT_EQ(BowlFace(), "misoshiru_hit");
  // No blinking while hurt, and the first hit's reset ends it for both.
  while (BowlLogic().isHitting && world().time() < first + 3) {
    world().frame(kFrame);
    if (BowlLogic().isHitting) {
      ASSERT_EQ(BowlFace(), "misoshiru_hit");
    }
  }
  EXPECT_NEAR(world().time() - first, 1.0, 0.04);
  EXPECT_EQ(BowlFace(), "misoshiru_normal_1");
  // The second hit's own reset comes a second after it and starts the
  // blinking afresh; then the two happy faces take turns, a little over
  // every half second.
  while (world().time() < second + 1 + 1.5 * kFrame) world().frame(kFrame);
  EXPECT_EQ(BowlFace(), "misoshiru_normal_1");
  EXPECT_TRUE(BowlLogic().isRun01);
  std::vector<double> turns;
  std::string face = BowlFace();
  const double back = world().time();
  while (world().time() < back + 1.6) {
    world().frame(kFrame);
    if (BowlFace() != face) {
      face = BowlFace();
      turns.push_back(world().time());
      EXPECT_EQ(face, turns.size() % 2 ? "misoshiru_normal_2" : "misoshiru_normal_1");
    }
  }
  ASSERT_GE(turns.size(), 3u);
  EXPECT_LE(turns[0] - back, 0.54);
  EXPECT_NEAR(turns[1] - turns[0], 0.52, 0.03);
  EXPECT_NEAR(turns[2] - turns[1], 0.52, 0.03);
}

TEST_F(GohanStage01, ASideDishWipesOutTheTeaItMeets) {
  struct Case {
    const char* what;
    bool first_ocha, second_ocha;
    bool first_stays, second_stays;
  };
  const Case cases[] = {
      {"side dish and tea", false, true, true, false},
      {"tea and tea", true, true, false, false},
      {"side dish and side dish", false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    Bowl().set_active(false);
    eng::Object& a = Spawn(c.first_ocha);
    eng::Object& b = Spawn(c.second_ocha);
    eng::Ref<eng::Object> ra(&a), rb(&b);
    Steps(1);
    Place(a, 0, -1);
    Place(b, 0.2f, -1);
    Steps(2);
    EXPECT_EQ(ra && !ra->destroying(), c.first_stays);
    EXPECT_EQ(rb && !rb->destroying(), c.second_stays);
  }
}

TEST_F(GohanStage01, TeaAndSideDishesComeOnTheirSeconds) {
  struct Case {
    bool challenge;
    int hp;
    std::vector<int> ocha, okazu;  // seconds into play
  };
  const Case cases[] = {
      {false, 3, {2, 4, 6, 8, 10, 12}, {3, 6, 9, 12}},
      {true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {3, 6, 9, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    MainController::isomakemode = c.challenge;
    Play();
    EXPECT_EQ(M().Hp, c.hp);
    EXPECT_TRUE(Shown("Life01"));
    EXPECT_EQ(Shown("Life02"), !c.challenge);
    EXPECT_EQ(Shown("Life03"), !c.challenge);
    Bowl().set_active(false);
    // Play began a step ago; a piece shows the frame after its second.
    const double begun = world().time();
    std::map<uint64_t, int> ocha, okazu;
    while (world().time() < begun + 12.5) {
      world().frame(eng::World::kHeadlessFrame);
      for (auto* o : world().find_all_with_tag(OkazuMoving::kOchaTag))
        ocha.emplace(o->serial(), static_cast<int>(std::lround(world().time() - begun)));
      for (auto* o : world().find_all_with_tag(OkazuMoving::kOkazuTag))
        okazu.emplace(o->serial(), static_cast<int>(std::lround(world().time() - begun)));
    }
    std::vector<int> ochaAt, okazuAt;
    for (auto [serial, at] : ocha) ochaAt.push_back(at);
    for (auto [serial, at] : okazu) okazuAt.push_back(at);
    EXPECT_EQ(ochaAt, c.ocha);
    EXPECT_EQ(okazuAt, c.okazu);
  }
  MainController::isomakemode = false;
}

TEST_F(GohanStage01, ChallengeModeEndsAtTheFirstSideDish) {
  MainController::isomakemode = true;
  Play();
  M().Score = 9;
  eng::Object& dish = Spawn(false);
  Steps(1);
  PlaceUnderBowl(dish);
  Steps(2);
  EXPECT_EQ(M().Hp, 0);
  EXPECT_FALSE(Shown("Life01"));
  EXPECT_EQ(M().gameMode, Mode::GAMEOVER);
  EXPECT_EQ(MainController::resultScore, 9);
  MainController::isomakemode = false;
}

// The end of play can come from several sides in one step or tick; whatever
// comes after it must change nothing and ask for the result screen no more.
TEST_F(GohanStage01, PlayEndsOnceHoweverManyThingsEndIt) {
  struct Case {
    const char* what;
    bool challenge;
    // Sets the end up; it comes within the next two seconds.
    void (*arrange)(GohanStage01& t);
    int timer;  // where the clock stopped
  };
  const Case cases[] = {
      {"two side dishes in one step", true,
       [](GohanStage01& t) {
         eng::Object& a = t.Spawn(false);
         eng::Object& b = t.Spawn(false);
         t.Steps(1);
         t.PlaceUnderBowl(a);
         t.PlaceUnderBowl(b);
       },
       60},
      {"the last life and a tea in one step", true,
       [](GohanStage01& t) {
         eng::Object& dish = t.Spawn(false);
         eng::Object& tea = t.Spawn(true);
         t.Steps(1);
         t.PlaceUnderBowl(dish);
         t.Place(tea, t.Bowl().position().x, t.Bowl().position().y - 0.8f);
       },
       60},
      {"the last life just before the tick that runs out the clock", true,
       [](GohanStage01& t) {
         t.M().Timer = 1;
         // Arrives some 0.94 s from now; the clock's next tick is due at 0.98 s.
         eng::Object& dish = t.Spawn(false);
         t.Steps(1);
         t.Place(dish, t.Bowl().position().x, t.Bowl().position().y - 0.87f - 0.025f * 45);
       },
       1},
      {"the time-out, then hits and tea", false, [](GohanStage01& t) { t.M().Timer = 1; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainController::isomakemode = c.challenge;
    Play();
    M().Score = 5;
    eng::log::Capture log;
    c.arrange(*this);
    Run(2);
    ASSERT_EQ(M().gameMode, Mode::GAMEOVER);
    const int hp = M().Hp;
    EXPECT_GE(hp, 0);
    EXPECT_EQ(MainController::resultScore, 5);

    // The stage stays up while the result screen is missing: let more land.
    for (bool ocha : {false, true, false}) {
      eng::Object& piece = Spawn(ocha);
      Steps(1);
      PlaceUnderBowl(piece);
      Steps(3);
    }
    M().PushBackSelectButton();
    Run(1.5);
    EXPECT_EQ(M().Hp, hp);
    EXPECT_EQ(M().Score, 5);
    EXPECT_EQ(MainController::resultScore, 5);
    EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
    EXPECT_EQ(Count(log.text(), "scene 'SelectStageScene'"), 0);
    EXPECT_EQ(M().Timer, c.timer);
  }
  MainController::isomakemode = false;
}

TEST_F(GohanStage01, TheButtonsSlideTheBowlUpToTheTableEdge) {
  Play();
  auto& bowl = BowlLogic();
  const auto* body = Bowl().get<eng::Rigidbody2D>();
  const float x0 = Bowl().position().x;
  bowl.PushRightButton();
  Steps(10);
  EXPECT_NEAR(Bowl().position().x, x0 + 10 * MisoshiruManager::MOVE_SPEED * kStep, 1e-4);
  EXPECT_EQ(Bowl().local_scale(), (eng::Vec2{0.5f, 0.5f}));
  bowl.PushLeftButton();
  Steps(1);
  EXPECT_FLOAT_EQ(body->velocity().x, -MisoshiruManager::MOVE_SPEED);
  EXPECT_EQ(Bowl().local_scale(), (eng::Vec2{-0.5f, 0.5f}));
  bowl.ReleaseMoveButton();
  Steps(1);
  EXPECT_FLOAT_EQ(body->velocity().x, 0);
  EXPECT_EQ(Bowl().local_scale(), (eng::Vec2{-0.5f, 0.5f})) << "stopping keeps the way it faced";

  // Held long enough, it comes to rest at the edge and stays in sight.
  bowl.PushLeftButton();
  Run(3);
  EXPECT_FLOAT_EQ(Bowl().position().x, -bowl.edgeX);
  bowl.PushRightButton();
  Run(3);
  EXPECT_FLOAT_EQ(Bowl().position().x, bowl.edgeX);
  EXPECT_FLOAT_EQ(body->velocity().y, 0);
}

TEST_F(GohanStage01, TheBowlsHeldButtonsDriveItThroughTheScreen) {
  Play();
  eng::Object* right = world().find("RightButton");
  ASSERT_NE(right, nullptr);
  auto* input = world().service<eng::Input>();
  const float x0 = Bowl().position().x;
  input->feed_down(right->get<eng::UiRect>()->screen_center());
  Run(0.5);
  EXPECT_GT(Bowl().position().x, x0 + 1.0f);
  input->feed_up(right->get<eng::UiRect>()->screen_center());
  Run(0.1);
  const float x1 = Bowl().position().x;
  Run(0.5);
  EXPECT_FLOAT_EQ(Bowl().position().x, x1);
}

TEST_F(GohanStage01, TheGoalGlidesInOnlyWhenCalled) {
  Play();
  eng::Object& goal = *M().Goal;
  const eng::Vec2 start = goal.local_position();
  Run(5);
  EXPECT_EQ(goal.local_position(), start);
  ASSERT_TRUE(goal.send_message("Move"));
  Run(2.5);
  EXPECT_NEAR(goal.local_position().y, (start.y + 1.68f) / 2, 0.03);
  Run(2.6);
  EXPECT_EQ(goal.local_position(), (eng::Vec2{0, 1.68f}));
}

}  // namespace
}  // namespace game
