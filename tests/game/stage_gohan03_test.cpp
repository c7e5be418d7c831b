// Rice stage 3, stacking: the hanging piece and the finger, the drop, when
// the next piece comes and which, the climbing view, what a run is worth,
// the continue, and the end of play, which comes once however it is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"
#include "game/common/CopyObj.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage03/BalanceObject.h"
#include "game/stages/rice/stage03/CameraController.h"
#include "game/stages/rice/stage03/GameManager_G01.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::Count;

using Mode = GameManager::GAME_MODE;
using Journal = std::vector<std::string>;
using M = GameManager_G01;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr unsigned kSeed = 11;


bool Trigger(const eng::Object& piece) {
  if (auto* box = piece.get<eng::BoxCollider2D>()) return box->is_trigger();
  return piece.get<eng::CircleCollider2D>()->is_trigger();
}

class GohanStage03 : public test_support::GameFixture {
 public:
  void SetUp() override {
    GameFixture::SetUp();
    // The holder of copies is made persistent by the first run of the process.
    CopyObj::isInit = false;
  }
  // Loads the stage afresh and runs its first frame: the rule card is up.
  void Open() { LoadStage(Util::SCENE_GOHAN_03, kSeed, /*screen=*/true); }
  // Through the card and the banner to the first piece hanging.
  void Play() {
    Open();
    if (!m().IsPlaying()) {
      m().GameStart();
      Run(GameManager::kBannerDelay + GameManager::kBannerTime + 0.05);
    }
    ASSERT_TRUE(m().IsPlaying());
    ASSERT_TRUE(m().geneObj);
    FindSound()->TakeJournal();
  }
  M& m() { return *dynamic_cast<M*>(world().controller()); }
  eng::Input& input() { return *world().service<eng::Input>(); }
  eng::Vec2 Screen(eng::Vec2 at) { return m().mainCamera->world_to_screen(at); }
  // The finger down and up at a place in the world, a frame each.
  void DropAt(eng::Vec2 at) {
    input().feed_down(Screen(at));
    world().frame(kFrame);
    input().feed_up(Screen(at));
    world().frame(kFrame);
  }
  // Drops the hanging piece there and waits for the next to hang.
  eng::Object& DropAndWait(eng::Vec2 at) {
    eng::Object& piece = *m().geneObj;
    DropAt(at);
    for (int i = 0; i < 600 && m().IsPlaying() && m().geneObj.get() == &piece; ++i)
      world().frame(kFrame);
    return piece;
  }
  // The hanging piece, dropped and taken off the table, so the next comes
  // at once: many pieces without a pile.
  std::string NextKind() {
    eng::Object& piece = *m().geneObj;
    const std::string kind = piece.name();
    DropAt({0, 0});
    m().set_objects.clear();
    world().destroy_now(piece);
    m().GeneTerm = M::kGeneTerm;
    for (int i = 0; i < 60 && m().geneObj.get() == nullptr; ++i) world().frame(kFrame);
    return kind;
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
};

TEST_F(GohanStage03, ThePieceHangsThenFollowsTheFingerAndDropsWhereItLetsGo) {
  Play();
  eng::Object& piece = *m().geneObj;
  // The first piece lifts the view one step, and hangs at the new height.
  EXPECT_FLOAT_EQ(m().pivotHeight, 4.1f);
  EXPECT_EQ(piece.position(), (eng::Vec2{0, 4.1f}));
  EXPECT_EQ(piece.get<eng::Rigidbody2D>()->type(), eng::BodyType::kKinematic);
  EXPECT_TRUE(Trigger(piece));

  // Held, it follows, but never below -2.4.
  input().feed_down(Screen({1.0f, 1.0f}));
  world().frame(kFrame);
  EXPECT_NEAR(piece.position().x, 1.0f, 1e-4);
  EXPECT_NEAR(piece.position().y, 1.0f, 1e-4);
  input().feed_move(Screen({-0.5f, -4.0f}));
  world().frame(kFrame);
  EXPECT_NEAR(piece.position().x, -0.5f, 1e-4);
  EXPECT_FLOAT_EQ(piece.position().y, M::kLowestDrag);

  m().Rotate();
  EXPECT_FLOAT_EQ(piece.local_rotation(), -30);
  input().feed_up(Screen({0.2f, 2.0f}));
  world().frame(kFrame);
  EXPECT_NEAR(piece.position().x, 0.2f, 1e-4);
  EXPECT_NEAR(piece.position().y, 2.0f, 1e-4);
  EXPECT_EQ(piece.get<eng::Rigidbody2D>()->type(), eng::BodyType::kDynamic);
  EXPECT_FALSE(Trigger(piece));
  EXPECT_EQ(m().objNum, 1);
  EXPECT_EQ(m().GeneTerm, 0);
  EXPECT_EQ(Sounds(), (Journal{"se:14"}));
  // Dropped, it turns no more and the finger moves it no more.
  m().Rotate();
  EXPECT_FLOAT_EQ(piece.local_rotation(), -30);
  DropAt({-1.0f, 3.0f});
  EXPECT_EQ(m().objNum, 1);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(GohanStage03, ATouchThatBeginsOnAButtonLeavesThePieceHanging) {
  Play();
  eng::Object& piece = *m().geneObj;
  for (const char* button : {"RotateButton", "BackButton"}) {
    SCOPED_TRACE(button);
    const eng::Vec2 at = world().find(button)->get<eng::UiRect>()->screen_center();
    input().feed_down(at);
    world().frame(kFrame);
    input().feed_move(at + eng::Vec2{-300, -300});
    world().frame(kFrame);
    if (std::string(button) == "BackButton") break;  // its release would leave the stage
    input().feed_up(at);
    world().frame(kFrame);
    EXPECT_EQ(m().objNum, 0);
    EXPECT_EQ(piece.get<eng::Rigidbody2D>()->type(), eng::BodyType::kKinematic);
  }
  EXPECT_EQ(piece.position(), (eng::Vec2{0, 4.1f}));
  EXPECT_FLOAT_EQ(piece.local_rotation(), -30) << "the turn button's tap turned it";
}

TEST_F(GohanStage03, TheNextPieceComesWhenThePileIsStillAndTwoTicksHavePassed) {
  Play();
  eng::Object& first = *m().geneObj;
  const double dropped = world().time();
  DropAt({0, -2.0f});
  // Falling, then settling: no new piece while anything on the pile moves.
  double still_at = -1;
  while (m().geneObj.get() == &first && world().time() < dropped + 5) {
    world().frame(kFrame);
    if (still_at < 0 && first.get<BalanceObject>()->status == BalanceObject::STATUS::STOP)
      still_at = world().time();
    if (first.get<BalanceObject>()->status == BalanceObject::STATUS::MOVE) {
      ASSERT_EQ(m().geneObj.get(), &first) << "a piece came while the pile moved";
    }
  }
  ASSERT_NE(m().geneObj.get(), &first);
  ASSERT_GT(still_at, 0);
  // Still well before two ticks, so the ticks decide: the second after the
  // drop, a frame or two later.
  EXPECT_LT(still_at - dropped, 1.0);
  EXPECT_GE(world().time() - dropped, 1.0);
  EXPECT_LE(world().time() - dropped, 2.05);
  EXPECT_EQ(m().GeneTerm, M::kGeneTerm);

  // A piece kept moving holds the next one back however long it takes.
  eng::Object& second = *m().geneObj;
  DropAt({0, 0});
  Run(2.5);
  eng::Object* third = m().geneObj.get();
  ASSERT_NE(third, &second);
  const double from = world().time();
  DropAt({0, 1});
  eng::Object& dropped3 = *third;
  while (world().time() < from + 4) {
    dropped3.get<eng::Rigidbody2D>()->set_velocity({0, 0.05f});
    world().frame(kFrame);
    ASSERT_EQ(m().geneObj.get(), third) << world().time() - from;
  }
}

TEST_F(GohanStage03, NormalModeBringsTheFirstThreeKindsAndChallengeModeAllFive) {
  struct Case {
    bool challenge;
    std::set<std::string> kinds;
  };
  const Case cases[] = {
      {false, {"Tamagoyaki", "Tofu", "Salmon"}},
      {true, {"Tamagoyaki", "Tofu", "Salmon", "Umeboshi", "Onigiri"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    MainController::isomakemode = c.challenge;
    Play();
    m().Timer = 1000;
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
      seen.insert(NextKind());
      ASSERT_TRUE(m().geneObj);
    }
    EXPECT_EQ(seen, c.kinds);
  }
  MainController::isomakemode = false;
}

TEST_F(GohanStage03, ThePileInTheZoneLiftsTheViewUntilNoPieceReachesAboveIt) {
  Play();
  eng::Object& zone = m().cameraController->object();
  eng::Object& camera = m().mainCamera->object();
  const float zone0 = zone.local_position().y, camera0 = camera.local_position().y;
  EXPECT_FLOAT_EQ(camera0, 0.1f);
  // The hanging piece in the zone does not count.
  m().geneObj->set_position(zone.position());
  Run(0.2);
  EXPECT_FALSE(CameraController::isCollision);

  // A piece resting with its middle above the zone's whole-unit mark lifts
  // the view a step at a time until the mark has passed it: 1.5 up to 2.
  eng::Object& piece = *m().geneObj;
  DropAt({0, 1.7f});
  piece.get<eng::Rigidbody2D>()->set_gravity_scale(0);
  piece.get<eng::Rigidbody2D>()->set_velocity({0, 0});
  Run(0.1);
  EXPECT_TRUE(CameraController::isCollision);
  EXPECT_FALSE(m().CheckCamera());
  m().GeneTerm = M::kGeneTerm;
  for (int i = 0; i < 120 && m().geneObj.get() == &piece; ++i) world().frame(kFrame);
  ASSERT_NE(m().geneObj.get(), &piece);
  const int steps = static_cast<int>(std::lround((zone.local_position().y - zone0) / 0.1f));
  EXPECT_EQ(steps, 5);
  EXPECT_NEAR(camera.local_position().y, camera0 + steps * 0.1f, 1e-4);
  EXPECT_NEAR(m().pivotHeight, 4.1f + steps * 0.1f, 1e-4);
  EXPECT_NEAR(m().geneObj->position().y, m().pivotHeight, 1e-4);
  EXPECT_TRUE(m().CheckCamera());
}

// What a run is worth, however it ends.
TEST_F(GohanStage03, EveryPieceDroppedCountsExceptTheOneThatFell) {
  struct Case {
    const char* what;
    bool isContinue;
    int onTub;     // pieces stacked first
    bool dropOff;  // then one let go beside the tub
    int result;
  };
  const Case cases[] = {
      {"time-out with nothing dropped", false, 0, false, 0},
      {"time-out with three stacked and one hanging", false, 3, false, 3},
      {"one falls after two", false, 2, true, 2},
      {"the first falls", false, 0, true, 0},
      {"a continue from 7 and a fall", true, 0, true, 7},
      {"a continue from 7 and a piece more", true, 1, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainController::isContinue = c.isContinue;
    MainController::resultScore = c.isContinue ? 7 : 0;
    eng::log::Capture log;
    Play();
    for (int i = 0; i < c.onTub; ++i) DropAndWait({0, -1.5f});
    if (c.dropOff) {
      DropAt({-2.6f, 0});
    } else {
      m().Timer = 1;
    }
    Run(4);
    EXPECT_EQ(m().gameMode, Mode::GAMEOVER);
    EXPECT_EQ(m().Timer == 0, !c.dropOff);
    EXPECT_EQ(MainController::resultScore, c.result);
    EXPECT_EQ(m().ScoreText->text, std::to_string(c.result));
    EXPECT_FALSE(MainController::isContinue);
    EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
    MainController::isContinue = false;
  }
}

TEST_F(GohanStage03, AtTheEndTheTubGaspsAndTheViewGlidesHomeBeforeTheResult) {
  Play();
  eng::Object& camera = m().mainCamera->object();
  eng::log::Capture log;
  m().Timer = 1;
  while (m().IsPlaying()) world().frame(kFrame);
  const double ended = world().time();
  EXPECT_EQ(m().baseObj->picture, m().Face);
  EXPECT_EQ(m().TimerText->text, "0");
  EXPECT_TRUE(m().isGameOverCameraMove);
  // 0.1 up, so two frames of 0.05 down, then home and a second's wait.
  while (m().isGameOverCameraMove) world().frame(kFrame);
  EXPECT_EQ(camera.local_position(), (eng::Vec2{0, 0}));
  EXPECT_NEAR(world().time() - ended, 3 * kFrame, 1e-6);
  const double home = world().time();
  while (!log.contains("scene 'ResultScene' does not exist")) world().frame(kFrame);
  EXPECT_NEAR(world().time() - home, M::kHomeDelay, 0.02);
}

// The end can be reached from several sides at once or asked again every
// frame; after the first nothing changes and the result screen is asked once.
TEST_F(GohanStage03, PlayEndsOnceHoweverManyThingsEndIt) {
  struct Case {
    const char* what;
    void (*arrange)(GohanStage03& t);
    int result;
  };
  const Case cases[] = {
      {"two pieces off the table at once",
       [](GohanStage03& t) {
         t.DropAndWait({0, -1.5f});
         t.DropAndWait({0, -1.0f});
         for (const auto& ref : t.m().set_objects) ref->set_position({2.5f, -6});
       },
       1},
      {"a fall in the last second of the clock",
       [](GohanStage03& t) {
         t.DropAndWait({0, -1.5f});
         t.m().Timer = 1;
         t.DropAt({-2.6f, -3.5f});
       },
       1},
      {"the time-out while a piece falls off",
       [](GohanStage03& t) {
         t.DropAndWait({0, -1.5f});
         t.m().Timer = 1;
         t.DropAt({-2.6f, 4.0f});
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::Capture log;
    Play();
    c.arrange(*this);
    Run(1.5);
    ASSERT_EQ(m().gameMode, Mode::GAMEOVER);
    const Journal sounds = Sounds();
    EXPECT_LE(std::count(sounds.begin(), sounds.end(), "se:15"), 1);
    // The finger goes on after the end: nothing is dropped or counted.
    const int count = m().objNum;
    DropAt({0, 0});
    m().Rotate();
    m().PushBackSelectButton();
    Run(4);
    EXPECT_EQ(m().objNum, count);
    EXPECT_EQ(MainController::resultScore, c.result);
    EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
    EXPECT_EQ(Count(log.text(), "scene 'SelectStageScene'"), 0);
    const Journal after = Sounds();
    EXPECT_EQ(std::count(after.begin(), after.end(), "se:14"), 0);
    EXPECT_EQ(std::count(after.begin(), after.end(), "se:15"), 0);
  }
}

TEST_F(GohanStage03, ThePileIsCopiedIntoAHolderThatOutlivesTheStageAndIsEmptiedOnAContinue) {
  Play();
  DropAndWait({0, -1.5f});
  DropAndWait({0, -1.0f});
  eng::Object* holder = world().find_with_tag(M::kCopyObjTag);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->scene(), 0) << "not kept across scenes";
  // Copied as the third piece came: the two below it, hidden, where they lie.
  std::vector<eng::Object*> copies;
  for (eng::Object* o : holder->children())
    if (!o->destroying()) copies.push_back(o);
  ASSERT_EQ(copies.size(), 2u);
  for (size_t i = 0; i < copies.size(); ++i) {
    EXPECT_FALSE(copies[i]->active_self());
    EXPECT_EQ(copies[i]->name(), m().set_objects[i]->name());
  }

  MainController::isContinue = true;
  MainController::resultScore = 2;
  Play();
  EXPECT_EQ(world().find_with_tag(M::kCopyObjTag), holder);
  for (eng::Object* o : holder->children()) EXPECT_TRUE(o->destroying());
  EXPECT_TRUE(m().set_objects.empty());
  EXPECT_EQ(m().objNum, 2);
  EXPECT_EQ(m().ScoreText->text, "2");
  MainController::isContinue = false;
}

}  // namespace
}  // namespace game
