// Bread stage 1, flying bacon: what each item is worth, the kick of the up
// button, the rows and the drift of the items, the odds of each mode, and the
// end of play, which must happen once however many ways it is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/bread/stage01/BaconManager.h"
#include "game/stages/bread/stage01/FloatMoving.h"
#include "game/stages/bread/stage01/GameManager_P02.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::ResultRequests;

using M = MainController;
using Journal = std::vector<std::string>;
using Mode = GameManager::GAME_MODE;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr double kStep = eng::World::kFixedStep;
constexpr uint64_t kSeed = 20260101;
// Between the rows at 0 and 1.76: an item on either row passes above or below.
constexpr float kClearOfRows = 0.88f;

Sprite Face(const char* name) {
  return std::make_shared<eng::Picture>(name, nullptr, 1, 1, std::weak_ptr<const void>());
}

class PanStage01 : public test_support::GameFixture {
 protected:
  // The stage from its rule card to the first frame of play; a fresh stage
  // each time it is called.
  void Play() {
    LoadStage(Util::SCENE_PAN_01, kSeed, /*screen=*/false);
    m_ = dynamic_cast<GameManager_P02*>(world().controller());
    ASSERT_NE(m_, nullptr);
    bacon_ = m_->player->get<BaconManager>();
    ASSERT_NE(bacon_, nullptr);
    bacon_->NomalFace = Face("normal");
    bacon_->EatFace = Face("eat");
    bacon_->HitFace = Face("hit");
    bacon_->ResetFace();
    m_->GameStart();
    while (m_->gameMode != Mode::PLAY) world().frame(kFrame);
    Sounds();
  }
  // Keeps the bacon where it is put: no gravity, no fall.
  void Hold(float y) {
    bacon_->rbody->set_gravity_scale(0);
    bacon_->rbody->set_velocity({0, 0});
    eng::Vec2 at = bacon_->object().local_position();
    bacon_->object().set_local_position({at.x, y});
  }
  eng::Vec2 BaconAt() const { return bacon_->object().local_position(); }
  // Items of these templates, already started, laid right on the bacon
  // together: they all touch it on the next physics step, oldest first.
  std::vector<eng::Object*> PutOnBacon(const std::vector<const eng::Prefab*>& templates) {
    std::vector<eng::Object*> items;
    for (const eng::Prefab* t : templates) items.push_back(world().spawn(*t, {0, 0}));
    world().frame(kFrame);
    for (eng::Object* o : items) {
      o->get<FloatMoving>()->currentXPosition = BaconAt().x + FloatMoving::kStepX;
      o->set_local_position(BaconAt());
    }
    return items;
  }
  eng::Object& PutOnBacon(const eng::Prefab& item) { return *PutOnBacon({&item})[0]; }
  // Frames until the next physics step has run.
  void NextStep() {
    const double step = world().fixed_time();
    while (world().fixed_time() == step) world().frame(kFrame);
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  std::string Shown() const { return m_->ScoreText->text; }
  const Sprite& FaceShown() const { return bacon_->object().get<eng::SpriteRenderer>()->picture; }
  const eng::Prefab& Template(const std::string& tag) const {
    const std::map<std::string, const eng::Prefab*> all{
        {"Float01", &m_->Float01}, {"Float02", &m_->Float02},         {"Float03", &m_->Float03},
        {"Float04", &m_->Float04}, {"Float05", &m_->Float05},         {"Float06", &m_->Float06},
        {"Float07", &m_->Float07}, {"FloatTaraco", &m_->FloatTaraco},
    };
    return *all.at(tag);
  }

  GameManager_P02* m_ = nullptr;
  BaconManager* bacon_ = nullptr;
};

TEST_F(PanStage01, EachItemEatenScoresItsPointsAndShowsItsFace) {
  struct Case {
    const char* tag;
    int before, after;
    const char* sound;
    const char* face;
  };
  const Case cases[] = {
      {"Float01", 0, 20, "se:23", "eat"},      {"Float02", 0, 10, "se:23", "eat"},
      {"Float03", 0, 15, "se:23", "eat"},      {"Float04", 0, 5, "se:23", "eat"},
      {"Float05", 0, 5, "se:23", "eat"},       {"Float06", 0, 20, "se:23", "eat"},
      {"FloatTaraco", 80, 30, "se:25", "hit"}, {"FloatTaraco", 30, 0, "se:25", "hit"},
      {"FloatTaraco", 0, 0, "se:25", "hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.before));
    Play();
    Hold(kClearOfRows);
    m_->Score = c.before;
    eng::Object& item = PutOnBacon(Template(c.tag));
    const eng::Ref<eng::Object> eaten(&item);
    Sounds();
    NextStep();
    EXPECT_EQ(m_->Score, c.after);
    EXPECT_EQ(Sounds(), Journal{c.sound});
    EXPECT_EQ(FaceShown()->name, c.face);
    world().frame(kFrame);
    EXPECT_FALSE(eaten) << "the item stays after it was eaten";
    EXPECT_EQ(Shown(), std::to_string(c.after));
    EXPECT_EQ(m_->gameMode, Mode::PLAY);
    // The face goes back to normal a second later.
    Run(0.9);
    EXPECT_EQ(FaceShown()->name, c.face);
    Run(0.2);
    EXPECT_EQ(FaceShown()->name, "normal");
  }
}

TEST_F(PanStage01, AnythingElseThatTouchesTheBaconIsLeftAlone) {
  Play();
  Hold(kClearOfRows);
  m_->Score = 40;
  eng::Object& stray = PutOnBacon(m_->Float01);
  stray.set_tag("Goal");
  NextStep();
  world().frame(kFrame);
  EXPECT_EQ(m_->Score, 40);
  EXPECT_TRUE(stray.get<eng::CircleCollider2D>()->enabled());
  EXPECT_FALSE(stray.destroying());
  EXPECT_EQ(FaceShown()->name, "normal");
}

TEST_F(PanStage01, TheBombEndsTheStageWithTheScoreOfThatMoment) {
  Play();
  Hold(kClearOfRows);
  M::isContinue = true;
  m_->Score = 25;
  // A bite just before: its face would go back to normal during the bomb's.
  PutOnBacon(m_->Float02);
  NextStep();
  Run(0.5);
  eng::log::Capture log;
  PutOnBacon(m_->Float07);
  Sounds();
  NextStep();
  EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
  EXPECT_EQ(M::resultScore, 35);
  EXPECT_FALSE(M::isContinue);
  EXPECT_EQ(Sounds(), Journal{"se:25"});
  EXPECT_EQ(FaceShown()->name, "hit");
  Run(2);
  EXPECT_EQ(FaceShown()->name, "hit") << "the bomb's face stays";
  EXPECT_EQ(Shown(), "35");
  EXPECT_EQ(ResultRequests(log), 1);
}

// The end of play can be reached more than once in one step or one tick;
// only the first counts, and nothing scores or costs after it.
TEST_F(PanStage01, PlayEndsOnceHoweverManyWaysItIsReached) {
  struct Case {
    const char* name;
    std::vector<const char*> same_step;  // items touching in the first step, oldest first
    int score_before, result;
  };
  const Case cases[] = {
      {"bomb then cod roe", {"Float07", "FloatTaraco"}, 70, 70},
      {"bomb then food", {"Float07", "Float01"}, 10, 10},
      {"food then bomb", {"Float03", "Float07"}, 10, 25},
      {"cod roe then bomb", {"FloatTaraco", "Float07"}, 60, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    Hold(kClearOfRows);
    m_->Score = c.score_before;
    eng::log::Capture log;
    std::vector<const eng::Prefab*> items;
    for (const char* tag : c.same_step) items.push_back(&Template(tag));
    PutOnBacon(items);
    NextStep();
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_EQ(m_->Score, c.result);
    EXPECT_EQ(M::resultScore, c.result);
    EXPECT_EQ(Shown(), std::to_string(c.result)) << "the result shown is the one kept";

    // More hits, the clock running out, the bacon leaving: none of it counts.
    PutOnBacon(m_->FloatTaraco);
    PutOnBacon(m_->Float01);
    NextStep();
    m_->Timer = 1;
    bacon_->rbody->set_gravity_scale(1);
    Run(3);
    EXPECT_LT(BaconAt().y, -BaconManager::kOutArea);
    EXPECT_EQ(m_->Score, c.result);
    EXPECT_EQ(M::resultScore, c.result);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

TEST_F(PanStage01, LeavingTheScreenEndsTheStageOnce) {
  struct Case {
    const char* name;
    float from;
    eng::Vec2 velocity;
  };
  for (const Case& c :
       {Case{"falls off the bottom", -4.9f, {0, -2}}, Case{"flies off the top", 4.9f, {0, 8}}}) {
    SCOPED_TRACE(c.name);
    Play();
    Hold(c.from);
    bacon_->rbody->set_velocity(c.velocity);
    m_->Score = 55;
    eng::log::Capture log;
    Sounds();
    int steps = 0;
    while (m_->gameMode == Mode::PLAY && steps < 100) {
      NextStep();
      ++steps;
    }
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_GT(std::abs(bacon_->currentYPos), BaconManager::kOutArea);
    EXPECT_EQ(M::resultScore, 55);
    EXPECT_EQ(Sounds(), Journal{}) << "leaving the screen is silent";
    // It stays out, and is asked every step; the result screen only once.
    Run(1);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

TEST_F(PanStage01, EveryKickIsTheSameWhateverTheFall) {
  Play();
  std::vector<float> after_kick;
  for (double fall : {0.1, 0.6, 1.0}) {
    Hold(kClearOfRows);
    bacon_->rbody->set_gravity_scale(0.5f);
    Run(fall);
    ASSERT_LT(bacon_->rbody->velocity().y, 0) << "it falls before the kick";
    Sounds();
    bacon_->PushUpButton();
    EXPECT_EQ(Sounds(), Journal{"se:24"});
    NextStep();
    after_kick.push_back(bacon_->rbody->velocity().y);
  }
  // A push of 200 on a mass of 1 for one step of 0.02 s, less that step's gravity.
  const float expected = 200 * kStep - 9.81f * 0.5f * kStep;
  for (float v : after_kick) EXPECT_NEAR(v, expected, 0.01f);
}

TEST_F(PanStage01, TheUpButtonDoesNothingOutsidePlay) {
  Start();
  WithoutScene(Util::SCENE_RESULT);
  ASSERT_TRUE(world().load_scene_now(Util::SCENE_PAN_01));
  world().frame(kFrame);
  auto* m = dynamic_cast<GameManager_P02*>(world().controller());
  BaconManager* bacon = m->player->get<BaconManager>();
  FindSound()->TakeJournal();
  bacon->PushUpButton();
  EXPECT_EQ(FindSound()->TakeJournal(), Journal{}) << "on the rule card";

  m->GameStart();
  while (m->gameMode != Mode::PLAY) world().frame(kFrame);
  m->HitBomb();
  FindSound()->TakeJournal();
  const eng::Vec2 before = bacon->rbody->velocity();
  bacon->PushUpButton();
  EXPECT_EQ(FindSound()->TakeJournal(), Journal{}) << "after the end";
  world().frame(kFrame);
  EXPECT_LE(bacon->rbody->velocity().y, before.y);
}

TEST_F(PanStage01, ItemsComeEverySecondOnFiveRowsAndDriftLeft) {
  Play();
  Hold(-3.0f);  // between the two lowest rows: nothing is ever eaten
  auto items = [&] { return world().find_all_of_type<FloatMoving>(); };
  Run(0.95);
  EXPECT_TRUE(items().empty());
  // Half a second past each spawn, every item in sight has started.
  Run(0.6);
  std::set<uint64_t> seen;
  std::map<float, int> rows;
  for (int second = 1; second <= 30; ++second) {
    for (FloatMoving* f : items()) {
      seen.insert(f->object().serial());
      const eng::Vec2 at = f->object().local_position();
      // Started at 3.76 and drifting 0.025 a step since.
      const float steps = (FloatMoving::kStartX - at.x) / FloatMoving::kStepX;
      EXPECT_NEAR(steps, std::round(steps), 1e-2f);
      EXPECT_GE(steps, 1);
      EXPECT_FLOAT_EQ(f->currentXPosition, at.x);
      rows[at.y]++;
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(second)) << "one item a second";
    Run(1);
  }
  const std::vector<float> expected{-4.04f, -1.96f, 0.0f, 1.76f, 3.68f};
  ASSERT_EQ(rows.size(), expected.size());
  int i = 0;
  for (const auto& [y, n] : rows) EXPECT_FLOAT_EQ(y, expected[i++]);
}

TEST_F(PanStage01, AnItemPastTheLeftEdgeGoesOneSecondLater) {
  Play();
  Hold(-3.0f);
  m_->FloatStart();
  world().frame(kFrame);
  FloatMoving* f = world().find_of_type<FloatMoving>();
  ASSERT_NE(f, nullptr);
  const eng::Ref<eng::Object> item(&f->object());
  while (f->currentXPosition >= FloatMoving::kEndX) NextStep();
  const double passed = world().time();
  // It keeps drifting, asking nothing more, until the second is up.
  while (item && world().time() - passed < 2) world().frame(kFrame);
  EXPECT_NEAR(world().time() - passed, FloatMoving::kLinger, 2 * kFrame);
}

TEST_F(PanStage01, ChallengeModeMakesHalfTheItemsTrouble) {
  struct Case {
    bool challenge;
    double bomb, roe, each_food;
  };
  for (const Case& c :
       {Case{false, 1 / 8.0, 1 / 8.0, 1 / 8.0}, Case{true, 1 / 4.0, 1 / 4.0, 1 / 12.0}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    M::isomakemode = c.challenge;
    Play();
    constexpr int kDraws = 2400;
    std::map<std::string, int> tags;
    for (int i = 0; i < kDraws; ++i) m_->FloatStart();
    for (FloatMoving* f : world().find_all_of_type<FloatMoving>()) tags[f->object().tag()]++;
    ASSERT_EQ(tags.size(), 8u);
    EXPECT_NEAR(tags["Float07"] / double(kDraws), c.bomb, 0.02);
    EXPECT_NEAR(tags["FloatTaraco"] / double(kDraws), c.roe, 0.02);
    for (const char* food : {"Float01", "Float02", "Float03", "Float04", "Float05", "Float06"})
      EXPECT_NEAR(tags[food] / double(kDraws), c.each_food, 0.02) << food;
  }
}

TEST_F(PanStage01, ABaconThatTouchesNothingPlaysUntilTheClockRunsOut) {
  Play();
  Hold(kClearOfRows);
  m_->Score = 45;
  eng::log::Capture log;
  Run(59.9);
  EXPECT_EQ(m_->gameMode, Mode::PLAY);
  Run(0.2);
  EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
  EXPECT_EQ(m_->TimerText->text, "0");
  EXPECT_EQ(M::resultScore, 45);
  const Journal heard = Sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:3"), 1) << "the closing countdown";
  Run(3);
  EXPECT_EQ(ResultRequests(log), 1);
}

}  // namespace
}  // namespace game
