// Rice stage 2: the pieces' paths and spawn times, single and double punches,
// the rice rush, the bomb, and the one end of play however many hits land.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/platform/input.h"
#include "engine/tween/path_tween.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage02/FallingItem.h"
#include "game/stages/rice/stage02/GameManager_G02.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::Count;
using test_support::ResultRequests;

using M = MainController;
using G02 = GameManager_G02;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr uint64_t kSeed = 20260502;
// Rule card tapped at once: banner after 1 s, play 2 s after that.
constexpr double kToPlay = 3 + 2 * kFrame;

class Gohan02 : public test_support::GameFixture {
 protected:
  // A fresh world on the stage, the rule card tapped, run into play.
  // `lead` frames more before the tap shift the clock against the physics steps.
  void Play(bool challenge = false, int lead = 0) {
    Start();
    WithoutScene(Util::SCENE_RESULT);
    world().random().seed(kSeed);
    M::isomakemode = challenge;
    ASSERT_TRUE(world().load_scene_now(Util::SCENE_GOHAN_02));
    Frames(1 + lead);
    Stage().GameStart();
    Run(kToPlay);
    ASSERT_TRUE(Stage().IsPlaying());
    Sounds();
  }
  G02& Stage() { return *dynamic_cast<G02*>(world().controller()); }
  void Frame() { world().frame(kFrame); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // A press anywhere: it shows in the next frame, the release in the one after.
  void PressNextFrame() { world().service<eng::Input>()->feed_down({300, 600}); }
  void ReleaseNextFrame() { world().service<eng::Input>()->feed_up({300, 600}); }
  void Tap() {
    PressNextFrame();
    Frame();
    ReleaseNextFrame();
    Frame();
  }
  std::vector<std::string> Sounds() { return FindSound()->TakeJournal(); }
  static int Count(const std::vector<std::string>& journal, const char* sound) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), sound));
  }
  bool Shown(const eng::Ref<eng::Object>& o) { return o && o->active(); }
  float BaseAlpha() { return Stage().baseObj->color.a; }

  // The middle of a punch's reach, in the world.
  eng::Vec2 ReachOf(const eng::Ref<eng::Object>& punch) {
    const eng::Rect r = punch->get<eng::BoxCollider2D>()->bounds();
    return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
  }
  // A piece spawned as the stage spawns it, then held still at `at`.
  eng::Ref<eng::Object> Hold(eng::Object* piece, eng::Vec2 at) {
    EXPECT_NE(piece, nullptr);
    Frame();  // it sets off on its path
    world().service<eng::PathTween>()->cancel(*piece);
    piece->set_position(at);
    return eng::Ref<eng::Object>(piece);
  }
  // Taken out: on its way out this frame, or removed already.
  static bool Gone(const eng::Ref<eng::Object>& piece) { return !piece || piece->destroying(); }
};

// ---- punches --------------------------------------------------------------

TEST_F(Gohan02, SinglePunchHitsEveryPieceInItsReachAndNothingElse) {
  Play();
  G02& m = Stage();
  const eng::Vec2 reach = ReachOf(m.punch);
  eng::Ref<eng::Object> a = Hold(m.NoriFall(), reach);
  eng::Ref<eng::Object> b = Hold(m.NoriFall(), reach + eng::Vec2{0.4f, 0});
  eng::Ref<eng::Object> above = Hold(m.NoriFall(), {reach.x, 3});
  const int before = m.Score;

  PressNextFrame();
  Frame();
  EXPECT_TRUE(Shown(m.punch));
  EXPECT_FALSE(Shown(m.dowblepunch));
  EXPECT_EQ(BaseAlpha(), 0);
  ReleaseNextFrame();
  Frames(3);
  EXPECT_EQ(m.Score, before + 2);
  EXPECT_TRUE(Gone(a));
  EXPECT_TRUE(Gone(b));
  EXPECT_FALSE(Gone(above));
  EXPECT_TRUE(Shown(m.hitObj));
  EXPECT_EQ(Count(Sounds(), "se:13"), 1);

  // The window closes; the puncher is back and the burst goes after half a second.
  Run(0.35);
  EXPECT_FALSE(Shown(m.punch));
  EXPECT_EQ(BaseAlpha(), 1);
  Run(0.2);
  EXPECT_FALSE(Shown(m.hitObj));
  EXPECT_EQ(m.Score, before + 2);
}

// The second press, some frames after the first: within the window a double
// punch, from the window's closing frame on a new single punch.
TEST_F(Gohan02, SecondPressMakesADoublePunchOnlyInsideTheWindow) {
  struct Case {
    int frames_after;
    bool doubled;
  } cases[] = {{2, true}, {17, true}, {18, false}, {25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames_after);
    Play();
    G02& m = Stage();
    PressNextFrame();
    Frame();
    ReleaseNextFrame();
    Frames(c.frames_after - 1);
    PressNextFrame();
    Frame();
    EXPECT_EQ(Shown(m.dowblepunch), c.doubled);
    EXPECT_EQ(Shown(m.punch), !c.doubled);  // the late press is not lost
    EXPECT_EQ(BaseAlpha(), 0);
    EXPECT_EQ(Count(Sounds(), "se:13"), 2);
    ReleaseNextFrame();
    Frame();
  }
}

TEST_F(Gohan02, DoublePunchIgnoresPressesAndReachesFurtherForHalfASecond) {
  Play();
  G02& m = Stage();
  const eng::Vec2 reach = ReachOf(m.punch);
  // Out of the single punch's reach, inside the double's.
  eng::Ref<eng::Object> high = Hold(m.NoriFall(), reach + eng::Vec2{0, 0.95f});
  Tap();
  EXPECT_FALSE(Gone(high));
  Tap();
  ASSERT_TRUE(Shown(m.dowblepunch));
  Frame();
  EXPECT_TRUE(Gone(high));
  Sounds();
  Tap();
  Tap();
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Shown(m.dowblepunch));

  Run(0.5);
  EXPECT_FALSE(Shown(m.dowblepunch));
  EXPECT_FALSE(Shown(m.punch));
  EXPECT_EQ(BaseAlpha(), 1);
  Tap();
  EXPECT_TRUE(Shown(m.punch));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"se:13"}));
}

TEST_F(Gohan02, PiecesFallingIntoAShowingPunchAreHitToo) {
  Play();
  G02& m = Stage();
  const eng::Vec2 reach = ReachOf(m.punch);
  eng::Ref<eng::Object> nori = Hold(m.NoriFall(), {reach.x, 3});
  const int before = m.Score;
  Tap();
  nori->set_position(reach);
  Frames(2);
  EXPECT_TRUE(Gone(nori));
  EXPECT_EQ(m.Score, before + 1);
}

// ---- pieces ---------------------------------------------------------------

// Each path from its start to below the screen in its time, never leaving
// its two columns, and the piece gone a second after it ends.
TEST_F(Gohan02, PiecesFollowTheirPathsInTheirTimes) {
  struct Case {
    const char* tag;
    int falltype;
    float start_x, min_x, max_x, end_x;
    double seconds;
  } cases[] = {
      {"Nori", 0, -1.7f, -1.7f, 0.0f, -1.7f, 10},  {"Nori", 1, 0.0f, -1.09f, 0.0f, -1.09f, 10},
      {"Nori", 2, -1.09f, -1.09f, 0.0f, 0.0f, 10}, {"Nori", 3, -1.09f, -1.7f, -1.09f, -1.7f, 10},
      {"Nori", 4, -1.7f, -1.7f, 0.0f, 0.0f, 10},   {"Nori", 5, -1.7f, -1.7f, -1.09f, -1.09f, 10},
      {"Come", 0, 0.0f, 0.0f, 0.0f, 0.0f, 4.5},    {"Come", 1, -1.09f, -1.09f, -1.09f, -1.09f, 4.5},
      {"Bomb", 2, -1.7f, -1.7f, -1.7f, -1.7f, 5},
  };
  Play();
  G02& m = Stage();
  m.gameMode = GameManager::GAME_MODE::GAMEOVER;  // nothing else spawns or ticks
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.falltype));
    const std::string tag = c.tag;
    const eng::Prefab& prefab = tag == "Nori" ? m.Nori : tag == "Come" ? m.Come : m.Bomb;
    eng::Object* piece = world().spawn(prefab, {0, 0});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->tag(), tag);
    eng::Ref<eng::Object> alive(piece);
    piece->send_message("setFallType", c.falltype);
    Frame();
    EXPECT_NEAR(piece->position().x, c.start_x, 0.05f);
    EXPECT_GT(piece->position().y, 4.8f);
    float lo = piece->position().x, hi = lo;
    const int frames = static_cast<int>(c.seconds * 60);
    for (int i = 1; i < frames; ++i) {
      Frame();
      lo = std::min(lo, piece->position().x);
      hi = std::max(hi, piece->position().x);
    }
    // A curve swings a little past its points.
    EXPECT_NEAR(lo, c.min_x, 0.15f);
    EXPECT_NEAR(hi, c.max_x, 0.15f);
    EXPECT_GT(piece->position().y, -6.0f);  // not there a frame early
    Frames(2);
    EXPECT_NEAR(piece->position().y, -6.0f, 1e-4f);
    EXPECT_NEAR(piece->position().x, c.end_x, 1e-4f);
    Run(0.9);
    EXPECT_TRUE(alive);
    Run(0.2);
    EXPECT_FALSE(alive);
  }
}

// Which loop ticks (seconds of play) bring which piece, with no punch thrown.
TEST_F(Gohan02, PiecesComeOnTheirTicks) {
  struct Case {
    bool challenge;
    const char* tag;
    std::vector<int> ticks;
  } cases[] = {
      {false, "Nori", {3, 6, 9, 12, 15, 18, 21, 24}},
      {false, "Come", {10, 20}},
      {false, "Bomb", {15}},
      {true, "Bomb", {5, 10, 15, 20, 25}},
      {true, "Come", {10, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.challenge ? " challenge" : ""));
    Play(c.challenge);
    std::vector<int> seen;
    uint64_t newest = 0;
    for (const auto& o : world().objects()) newest = std::max(newest, o->serial());
    for (int tick = 1; tick <= 25; ++tick) {
      Run(1);
      for (const auto& o : world().objects())
        if (o->serial() > newest && o->tag() == c.tag) seen.push_back(tick);
      for (const auto& o : world().objects()) newest = std::max(newest, o->serial());
    }
    EXPECT_EQ(seen, c.ticks);
  }
}

TEST_F(Gohan02, PiecesSpawnedInTheLastThirtySecondsFallFaster) {
  Play();
  G02& m = Stage();
  Run(29);  // 31 s left: the next tick's pieces still fall at the usual speed
  EXPECT_EQ(m.Timer, 31);
  eng::Object* slow = m.NoriFall();
  Run(1);
  EXPECT_EQ(m.Timer, 30);
  eng::Object* fast[] = {m.NoriFall(), m.ComeFall(), m.BombFall()};
  Frame();
  EXPECT_EQ(slow->get<FallingItem>()->FallTime(), 10);
  EXPECT_EQ(fast[0]->get<FallingItem>()->FallTime(), 8);
  EXPECT_EQ(fast[1]->get<FallingItem>()->FallTime(), 3);
  EXPECT_EQ(fast[2]->get<FallingItem>()->FallTime(), 3.5);
  // The rice really does reach the bottom in its three seconds.
  Run(3 + 2 * kFrame);
  EXPECT_NEAR(fast[1]->position().y, -6, 1e-4f);
}

// ---- rice rush and bomb ---------------------------------------------------

TEST_F(Gohan02, PunchedRiceBringsSeaweedEverySecondForTenSeconds) {
  Play();
  G02& m = Stage();
  Run(0.5);
  Hold(m.ComeFall(), ReachOf(m.punch));
  Tap();
  Frame();
  EXPECT_TRUE(m.HasCome);
  EXPECT_EQ(m.ComeTime, 0);
  EXPECT_TRUE(Shown(m.hitObj));

  auto spawned = [&](int seconds) {
    std::vector<std::string> tags;
    uint64_t newest = 0;
    for (const auto& o : world().objects()) newest = std::max(newest, o->serial());
    Run(seconds);
    for (const auto& o : world().objects())
      if (o->serial() > newest && !o->tag().empty()) tags.push_back(o->tag());
    return tags;
  };
  // Five rush ticks; then rice again, which starts the count afresh.
  std::vector<std::string> five = spawned(5);
  EXPECT_EQ(std::count(five.begin(), five.end(), "Nori"), 5);
  EXPECT_EQ(std::count(five.begin(), five.end(), "Come"), 0);
  Run(0.5);
  Hold(m.ComeFall(), ReachOf(m.punch));
  Tap();
  Frame();
  EXPECT_EQ(m.ComeTime, 0);
  std::vector<std::string> rush = spawned(10);
  EXPECT_EQ(std::count(rush.begin(), rush.end(), "Nori"), 10);
  EXPECT_EQ(std::count(rush.begin(), rush.end(), "Come"), 0);
  EXPECT_FALSE(m.HasCome);
  // Back to a seaweed every three seconds.
  std::vector<std::string> after = spawned(6);
  EXPECT_EQ(std::count(after.begin(), after.end(), "Nori"), 2);
}

TEST_F(Gohan02, PunchedBombCostsALifeAndItsIcon) {
  Play();
  G02& m = Stage();
  EXPECT_EQ(m.BombHp, 3);
  Hold(m.BombFall(), ReachOf(m.punch));
  Tap();
  Frame();
  EXPECT_EQ(m.BombHp, 2);
  EXPECT_FALSE(Shown(m.Life03));
  EXPECT_TRUE(Shown(m.Life02));
  EXPECT_TRUE(Shown(m.hitObj));
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"se:13", "se:42"}));
  EXPECT_TRUE(m.IsPlaying());
}

TEST_F(Gohan02, InChallengeModeTheFirstBombEndsTheStage) {
  Play(true);
  G02& m = Stage();
  EXPECT_EQ(m.BombHp, 1);
  EXPECT_FALSE(Shown(m.Life02));
  EXPECT_FALSE(Shown(m.Life03));
  M::isContinue = true;
  m.Score = 7;
  eng::log::Capture log;
  Hold(m.BombFall(), ReachOf(m.punch));
  Tap();
  Frame();
  EXPECT_EQ(m.gameMode, GameManager::GAME_MODE::GAMEOVER);
  EXPECT_FALSE(Shown(m.Life01));
  EXPECT_EQ(M::resultScore, 7);
  EXPECT_FALSE(M::isContinue);
  EXPECT_EQ(ResultRequests(log), 1);
}

// ---- the one end of play --------------------------------------------------

TEST_F(Gohan02, BombsInOnePunchTakeNoLifeOnceTheLivesAreGone) {
  Play();
  G02& m = Stage();
  const eng::Vec2 reach = ReachOf(m.punch);
  std::vector<eng::Ref<eng::Object>> bombs;
  for (int i = 0; i < 5; ++i) bombs.push_back(Hold(m.BombFall(), reach));
  Hold(m.NoriFall(), reach);  // met after the bombs
  m.Score = 4;
  eng::log::Capture log;
  Tap();
  Run(0.5);
  EXPECT_EQ(m.BombHp, 0);
  EXPECT_EQ(m.Score, 4);
  EXPECT_EQ(M::resultScore, 4);
  EXPECT_EQ(Count(Sounds(), "se:42"), 3);
  EXPECT_EQ(ResultRequests(log), 1);
  for (const auto& b : bombs) EXPECT_TRUE(Gone(b));
  // The clock stops where it was.
  const int timer = m.Timer;
  Run(2);
  EXPECT_EQ(m.Timer, timer);
  EXPECT_EQ(ResultRequests(log), 1);
}

// A punch landing on a bomb around the frame the clock runs out, in normal
// mode (a life lost) and challenge mode (the last life): one end, one request.
TEST_F(Gohan02, AHitAndTheTimeOutInOneStepEndPlayOnce) {
  // The frame of the time-out, from a run without a punch, in a run whose
  // time-out frame has a physics step (five frames in six have one).
  int lead = 0;
  long timeout_frame = 0;
  for (bool stepped = false; !stepped; ++lead) {
    ASSERT_LT(lead, 6);
    Play(false, lead);
    double stepped_to = world().fixed_time();
    while (Stage().IsPlaying()) {
      stepped_to = world().fixed_time();
      Frame();
    }
    stepped = world().fixed_time() > stepped_to;
    timeout_frame = world().frame_count();
  }
  --lead;
  for (bool challenge : {false, true}) {
    bool same_frame = false;
    for (int offset : {-1, 0, 1}) {
      SCOPED_TRACE(std::string(challenge ? "challenge" : "normal") + " offset " +
                   std::to_string(offset));
      Play(challenge, lead);
      G02& m = Stage();
      while (world().frame_count() < timeout_frame - 60) Frame();
      Hold(m.BombFall(), ReachOf(m.punch));
      const int hp = m.BombHp;
      // The punch shows in the press's frame; the next frame's step meets the bomb.
      while (world().frame_count() < timeout_frame + offset - 2) Frame();
      eng::log::Capture log;
      PressNextFrame();
      Frame();
      ReleaseNextFrame();
      Frame();
      if (m.BombHp < hp && world().frame_count() == timeout_frame) same_frame = true;
      Run(1);
      EXPECT_EQ(m.gameMode, GameManager::GAME_MODE::GAMEOVER);
      EXPECT_EQ(M::resultScore, m.Score);
      EXPECT_GE(m.BombHp, hp - 1);
      EXPECT_GE(m.BombHp, 0);
      EXPECT_EQ(ResultRequests(log), 1);
      EXPECT_LE(Count(Sounds(), "se:42"), 1);
    }
    EXPECT_TRUE(same_frame) << "no offset put the hit in the time-out's frame";
  }
}

TEST_F(Gohan02, WithNoInputTheStageTimesOutWithItsScore) {
  Play();
  G02& m = Stage();
  eng::log::Capture log;
  Run(60);
  EXPECT_EQ(m.gameMode, GameManager::GAME_MODE::GAMEOVER);
  EXPECT_EQ(m.Timer, 0);
  EXPECT_EQ(m.TimerText->text, "0");
  EXPECT_EQ(M::resultScore, m.Score);
  EXPECT_EQ(ResultRequests(log), 1);
  EXPECT_EQ(Count(Sounds(), "se:3"), 1);
}

}  // namespace
}  // namespace game
