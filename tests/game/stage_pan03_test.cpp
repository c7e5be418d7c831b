// Bread stage 3, egg catch: the five steps an egg gives the catch, what the
// apples cost in each mode, the bread's moves and faces, the throws (every
// four seconds, five lanes, three apples in ten, the challenge's swings), and
// the end of play, which must happen once however many ways it is reached.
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
#include "game/stages/bread/stage03/BallMoving.h"
#include "game/stages/bread/stage03/GameManager_P03.h"
#include "game/stages/bread/stage03/PanManager.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::ResultRequests;

using M = MainController;
using Journal = std::vector<std::string>;
using Mode = GameManager::GAME_MODE;
using Dir = PanManager::MOVE_DIR;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr uint64_t kSeed = 20260303;
// The bread's half height and an item's radius: their centres touch closer than this.
constexpr float kReach = 0.35f + 0.26f;

Sprite Face(const char* name) {
  return std::make_shared<eng::Picture>(name, nullptr, 1, 1, std::weak_ptr<const void>());
}

class PanStage03 : public test_support::GameFixture {
 protected:
  // The stage from its rule card to the first frame of play, fresh each call.
  void Play() {
    LoadStage(Util::SCENE_PAN_03, kSeed, /*screen=*/false);
    m_ = dynamic_cast<GameManager_P03*>(world().controller());
    ASSERT_NE(m_, nullptr);
    bread_ = m_->player->get<PanManager>();
    ASSERT_NE(bread_, nullptr);
    bread_->MoveRight = Face("right");
    bread_->MoveLeft = Face("left");
    bread_->CatchFace = Face("catch");
    bread_->CatchFace02 = Face("ready");
    bread_->HitFace = Face("hit");
    bread_->FailFace = Face("fail");
    m_->GameStart();
    while (m_->gameMode != Mode::PLAY) world().frame(kFrame);
    // The first throw is out at once; the tests bring their own.
    world().frame(kFrame);
    for (BallMoving* b : world().find_all_of_type<BallMoving>()) b->Delete();
    world().frame(kFrame);
    ShowFace(bread_->MoveRight);
    Sounds();
  }
  void ShowFace(const Sprite& face) { bread_->object().get<eng::SpriteRenderer>()->picture = face; }
  std::string FaceShown() const {
    const Sprite& p = bread_->object().get<eng::SpriteRenderer>()->picture;
    return p ? p->name : "(none)";
  }
  void Press(Dir d) { d == Dir::RIGHT ? bread_->PushRightButton() : bread_->PushLeftButton(); }
  eng::Vec2 BreadAt() const { return bread_->object().position(); }
  // A started item of this template, placed `dx` beside the bread and just
  // below it: its next rise brings it into touch.
  eng::Object& Below(const eng::Prefab& item, float dx = 0) {
    eng::Object* o = world().spawn(item, {0, 0});
    world().frame(kFrame);
    const float y = BreadAt().y - kReach - BallMoving::kRise + 0.01f;
    o->set_local_position({BreadAt().x + dx, y});
    o->get<BallMoving>()->currentPosition = y;
    return *o;
  }
  // Frames until the next physics step has run.
  void NextStep() {
    const double step = world().fixed_time();
    while (world().fixed_time() == step) world().frame(kFrame);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) NextStep();
  }
  // An apple onto the bread: its sound and the hit face in that step, and
  // the apple gone after it.
  void AppleHits() {
    const eng::Ref<eng::Object> apple(&Below(m_->applePrefab));
    NextStep();
    EXPECT_EQ(Sounds(), Journal{"se:30"});
    EXPECT_EQ(FaceShown(), "hit");
    world().frame(kFrame);
    EXPECT_FALSE(apple);
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  std::string Shown() const { return m_->ScoreText->text; }
  bool LifeShown(int n) const { return m_->LifeIcon(n)->active(); }

  GameManager_P03* m_ = nullptr;
  PanManager* bread_ = nullptr;
};

// The catch counts in the first five physics steps of touching, a button
// held before the egg arrives included; from the sixth the egg is lost.
TEST_F(PanStage03, AnEggIsCaughtOnlyInItsFirstFiveStepsOfTouching) {
  struct Case {
    const char* name;
    int press_after;  // steps of touching before Catch goes down; -1 before it arrives, 99 never
    int before, after;
    const char* face;
    Journal sounds;
  };
  const Case cases[] = {
      {"held before it arrives", -1, 3, 4, "catch", {"se:29", "se:28"}},
      {"pressed at the first touch", 0, 3, 4, "catch", {"se:29", "se:28"}},
      {"pressed on the fifth step", 4, 3, 4, "catch", {"se:29", "se:28"}},
      {"pressed a step too late", 5, 3, 2, "fail", {"se:29", "se:30"}},
      {"never pressed", 99, 3, 2, "fail", {"se:30"}},
      {"missed at no points", 99, 0, 0, "fail", {"se:30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    m_->Score = c.before;
    if (c.press_after < 0) bread_->PushCatchButton();
    const eng::Ref<eng::Object> egg(&Below(m_->eggPrefab));
    int touching = 0;
    while (egg && touching < 10) {
      if (touching == c.press_after) bread_->PushCatchButton();
      NextStep();
      ++touching;
    }
    EXPECT_FALSE(egg) << "the egg stays on the bread";
    const int decided_on = c.press_after >= 0 && c.press_after < 5 ? c.press_after + 1
                           : c.press_after < 0                     ? 1
                                                                   : PanManager::kCatchSteps;
    EXPECT_EQ(touching, decided_on);
    EXPECT_EQ(m_->Score, c.after);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(FaceShown(), c.face);
    world().frame(kFrame);
    EXPECT_EQ(Shown(), std::to_string(c.after));
    EXPECT_EQ(m_->gameMode, Mode::PLAY);
  }
}

TEST_F(PanStage03, AnEggBesideTheBreadCostsNothing) {
  Play();
  m_->Score = 5;
  bread_->PushCatchButton();
  Sounds();
  // The next lane over, on either side.
  const eng::Ref<eng::Object> left(&Below(m_->eggPrefab, -0.8f));
  const eng::Ref<eng::Object> right(&Below(m_->eggPrefab, 0.8f));
  Steps(30);
  ASSERT_TRUE(left && right);
  EXPECT_GT(left->position().y, BreadAt().y + kReach) << "it has risen past the bread";
  EXPECT_EQ(m_->Score, 5);
  EXPECT_EQ(Sounds(), Journal{});
  EXPECT_EQ(FaceShown(), "ready");
}

TEST_F(PanStage03, ApplesCostALifeAndTheThirdEndsTheStage) {
  Play();
  M::isContinue = true;
  m_->Score = 6;
  eng::log::Capture log;
  for (int hit = 1; hit <= 3; ++hit) {
    SCOPED_TRACE(hit);
    AppleHits();
    EXPECT_EQ(m_->Hp, 3 - hit);
    EXPECT_EQ(m_->Score, 6);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(LifeShown(n), n <= 3 - hit) << "life " << n;
    EXPECT_EQ(m_->gameMode, hit < 3 ? Mode::PLAY : Mode::GAMEOVER);
    Run(1.1);
  }
  EXPECT_EQ(M::resultScore, 6);
  EXPECT_FALSE(M::isContinue);
  EXPECT_EQ(ResultRequests(log), 1);
}

TEST_F(PanStage03, InChallengeModeApplesOnlyStingAndTheLivesAreHidden) {
  M::isomakemode = true;
  Play();
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(LifeShown(n));
  for (int hit = 1; hit <= 4; ++hit) {
    AppleHits();
  }
  EXPECT_EQ(m_->Hp, 3);
  EXPECT_EQ(m_->gameMode, Mode::PLAY);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(LifeShown(n));
}

TEST_F(PanStage03, TheFaceShowsForASecondThenFollowsTheLastMove) {
  struct Case {
    const char* name;
    Dir move;
    const char* after;
  };
  const Case cases[] = {
      {"after a move right", Dir::RIGHT, "right"},
      {"after a move left", Dir::LEFT, "left"},
      {"before any move", Dir::STOP, "hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    if (c.move != Dir::STOP) {
      Press(c.move);
      EXPECT_EQ(FaceShown(), "right") << "either button shows the moving bread";
      bread_->ReleaseMoveButton();
    }
    Below(m_->applePrefab);
    NextStep();
    Run(0.9);
    EXPECT_EQ(FaceShown(), "hit");
    Run(0.2);
    EXPECT_EQ(FaceShown(), c.after);
  }
}

TEST_F(PanStage03, TheButtonsMoveTheBreadAndAnyReleaseStopsItAndTheCatch) {
  Play();
  const float y = BreadAt().y;
  struct Case {
    Dir press;
    float per_step, scale_x;
  };
  for (const Case& c : {Case{Dir::RIGHT, 0.06f, 0.5f}, Case{Dir::LEFT, -0.06f, -0.5f}}) {
    Press(c.press);
    NextStep();
    const float from = BreadAt().x;
    Steps(10);
    EXPECT_NEAR(BreadAt().x - from, 10 * c.per_step, 1e-3f);
    EXPECT_FLOAT_EQ(bread_->object().local_scale().x, c.scale_x);
    EXPECT_FLOAT_EQ(BreadAt().y, y) << "it never falls";
    bread_->ReleaseMoveButton();
    NextStep();
    const float stopped = BreadAt().x;
    Steps(5);
    EXPECT_NEAR(BreadAt().x, stopped, 1e-4f);
    EXPECT_FLOAT_EQ(bread_->object().local_scale().x, c.scale_x) << "it keeps facing its way";
  }
  // Catch sounds with no egg in sight, and a release ends it.
  Sounds();
  bread_->PushCatchButton();
  EXPECT_TRUE(bread_->isCatching);
  EXPECT_EQ(FaceShown(), "ready");
  EXPECT_EQ(Sounds(), Journal{"se:29"});
  bread_->ReleaseMoveButton();
  EXPECT_FALSE(bread_->isCatching);
  EXPECT_EQ(FaceShown(), "right");
  // Held long enough, it stops at the screen's edge.
  for (auto [press, edge] :
       {std::pair{Dir::RIGHT, bread_->edgeX}, std::pair{Dir::LEFT, -bread_->edgeX}}) {
    Press(press);
    Run(3);
    EXPECT_NEAR(BreadAt().x, edge, 1e-3f);
    bread_->ReleaseMoveButton();
  }
}

TEST_F(PanStage03, ThrowsComeEveryFourSecondsInFiveLanes) {
  Play();
  bread_->edgeX = 2.8f;
  bread_->object().set_position({2.8f, BreadAt().y});  // out of every lane
  std::set<uint64_t> seen;
  std::map<float, int> lanes;
  // Play began two frames ago with a throw (taken away); the next come at 4, 8, ... s.
  for (int throws = 1; throws <= 14; ++throws) {
    Run(4);
    Journal heard = Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:31"), 1) << "at " << throws * 4 << " s";
    for (BallMoving* b : world().find_all_of_type<BallMoving>()) {
      if (!seen.insert(b->object().serial()).second) continue;
      lanes[b->object().local_position().x]++;
      EXPECT_EQ(b->falltype, BallMoving::kNormalThrow);
      EXPECT_FALSE(b->isTween);
      // Thrown just under 4 s ago at the latest tick: risen 0.09 a step since.
      const float steps = (b->currentPosition - BallMoving::kStartY) / BallMoving::kRise;
      EXPECT_NEAR(steps, std::round(steps), 1e-2f);
      EXPECT_FLOAT_EQ(b->object().local_position().y, b->currentPosition);
    }
  }
  EXPECT_EQ(seen.size(), 14u);
  Run(4);
  EXPECT_EQ(m_->gameMode, Mode::GAMEOVER) << "no throw on the second the clock runs out";
  const Journal last = Sounds();
  EXPECT_EQ(std::count(last.begin(), last.end(), "se:31"), 0);
  for (const auto& [x, n] : lanes)
    EXPECT_TRUE(std::find(BallMoving::kLaneX.begin(), BallMoving::kLaneX.end(), x) !=
                BallMoving::kLaneX.end())
        << x;
}

TEST_F(PanStage03, ThreeThrowsInTenAreApplesInBothModes) {
  for (bool challenge : {false, true}) {
    SCOPED_TRACE(challenge ? "challenge" : "normal");
    M::isomakemode = challenge;
    Play();
    constexpr int kThrows = 2000;
    for (int i = 0; i < kThrows; ++i) m_->BallThrow();
    world().frame(kFrame);
    std::map<std::string, int> tags;
    std::map<float, int> lanes;
    for (BallMoving* b : world().find_all_of_type<BallMoving>()) {
      tags[b->object().tag()]++;
      lanes[b->object().local_position().x]++;
      EXPECT_EQ(b->falltype, challenge ? BallMoving::kChallengeThrow : BallMoving::kNormalThrow);
    }
    EXPECT_NEAR(tags["Apple"] / double(kThrows), 0.3, 0.03);
    EXPECT_NEAR(tags["Egg"] / double(kThrows), 0.7, 0.03);
    if (!challenge) {
      ASSERT_EQ(lanes.size(), 5u);
      for (const auto& [x, n] : lanes) EXPECT_NEAR(n / double(kThrows), 0.2, 0.03) << x;
    }
  }
}

// Two in five challenge throws rise straight; the rest swing along one of
// three paths, each ending above the right-hand lane, over 3, 3.5 or 4 s.
TEST_F(PanStage03, ChallengeThrowsSwingAlongThreePaths) {
  M::isomakemode = true;
  Play();
  bread_->edgeX = 2.8f;
  bread_->object().set_position({-2.8f, BreadAt().y});  // out of every path's way
  constexpr int kThrows = 600;
  for (int i = 0; i < kThrows; ++i) m_->BallThrow();
  world().frame(kFrame);
  const double thrown = world().time();
  std::map<eng::Object*, double> arrived;
  std::vector<eng::Ref<eng::Object>> all;
  int straight = 0;
  for (BallMoving* b : world().find_all_of_type<BallMoving>()) {
    all.emplace_back(&b->object());
    if (!b->isTween) ++straight;
  }
  while (world().time() - thrown < 4.2) {
    world().frame(kFrame);
    for (auto& ref : all) {
      eng::Object* o = ref.get();
      if (!o || !o->get<BallMoving>()->isTween || arrived.count(o)) continue;
      const eng::Vec2 at = o->local_position();
      if (std::abs(at.x - 1.58f) < 1e-3f && std::abs(at.y - 6) < 1e-3f)
        arrived[o] = world().time() - thrown;
    }
  }
  EXPECT_NEAR(straight / double(kThrows), 0.4, 0.05);
  std::map<double, int> seconds;
  for (const auto& [o, t] : arrived) seconds[std::round(t * 2) / 2]++;
  ASSERT_EQ(arrived.size(), static_cast<size_t>(kThrows - straight))
      << "every swing ends at (1.58, 6)";
  ASSERT_EQ(seconds.size(), 3u);
  for (double s : {3.0, 3.5, 4.0}) EXPECT_NEAR(seconds[s] / double(kThrows), 0.2, 0.05) << s;
  // A second after its path ends, a swing is gone; the 4 s ones are still there.
  Run(0.7);
  for (const auto& ref : all) {
    const auto it = arrived.find(ref.get());
    if (it != arrived.end()) {
      EXPECT_GT(it->second, 3.8) << "still there " << it->second << " s in";
    }
  }
  EXPECT_GT(std::count_if(all.begin(), all.end(), [](auto& r) { return bool(r); }), 0);
}

TEST_F(PanStage03, AStraightThrowPastTheTopGoesOneSecondLater) {
  Play();
  bread_->object().set_position({2.25f, BreadAt().y});
  m_->BallThrow();
  world().frame(kFrame);
  BallMoving* b = world().find_of_type<BallMoving>();
  ASSERT_NE(b, nullptr);
  b->object().set_local_position({-1.58f, b->currentPosition});
  const eng::Ref<eng::Object> item(&b->object());
  while (b->currentPosition <= BallMoving::kEndY) NextStep();
  const double passed = world().time();
  while (item && world().time() - passed < 2) world().frame(kFrame);
  EXPECT_NEAR(world().time() - passed, BallMoving::kLinger, 2 * kFrame);
}

// The end of play can be reached more than once in one step or one tick;
// only the first counts, and nothing scores or costs after it.
TEST_F(PanStage03, PlayEndsOnceHoweverManyWaysItIsReached) {
  struct Case {
    const char* name;
    bool by_clock;  // the clock runs out first, else the last life goes
    std::vector<bool>
        apples;  // touching in the same step, oldest first: true an apple, false an egg
    int hp_after, result;
  };
  const Case cases[] = {
      {"two apples at the last life", false, {true, true}, 0, 10},
      {"the last apple, then an egg held for", false, {true, false}, 0, 10},
      {"an egg held for, then the last apple", false, {false, true}, 0, 11},
      {"an apple and an egg once the clock has run out", true, {true, false}, 1, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    m_->Hp = 1;
    m_->Score = 10;
    bread_->PushCatchButton();
    eng::log::Capture log;
    if (c.by_clock) {
      m_->Timer = 1;
      while (m_->gameMode == Mode::PLAY) world().frame(kFrame);
      EXPECT_EQ(m_->TimerText->text, "0");
    }
    for (bool apple : c.apples) Below(apple ? m_->applePrefab : m_->eggPrefab);
    NextStep();
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_EQ(m_->Hp, c.hp_after);
    EXPECT_EQ(m_->Score, c.result);
    EXPECT_EQ(M::resultScore, c.result);
    EXPECT_EQ(Shown(), std::to_string(c.result)) << "the result shown is the one kept";

    // More apples and eggs, the clock going on: none of it counts.
    Below(m_->applePrefab);
    Below(m_->eggPrefab);
    m_->Timer = 1;
    Run(3);
    EXPECT_EQ(m_->Hp, c.hp_after);
    EXPECT_EQ(m_->Score, c.result);
    EXPECT_EQ(M::resultScore, c.result);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

}  // namespace
}  // namespace game
