// Rice stage 5: the slingshot's throw, what a hit and a miss are worth, the
// vegetables and the natto among them, when the bed hops, and the end of play
// that happens once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/common/MainController.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/rice/stage05/GameManager_G03.h"
#include "game/stages/rice/stage05/PullObjectManager.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::Count;

using Mode = GameManager::GAME_MODE;
using Journal = std::vector<std::string>;
constexpr double kFrame = eng::World::kHeadlessFrame;
// Somewhere no spot is: a bed found anywhere else has hopped.
constexpr eng::Vec2 kNowhere{9, 9};


class GohanStage05 : public test_support::GameFixture {
 public:
  using GameFixture::Run;
  using GameFixture::world;
  static constexpr unsigned kSeed = 5;

  void Open() { LoadStage(Util::SCENE_GOHAN_05, kSeed, /*screen=*/true); }
  // Opens the stage, taps the rule card and runs on until the first
  // vegetable waits in the slingshot and the bed stands ready.
  void Play() {
    Open();
    M().GameStart();
    Run(GameManager::kBannerDelay + GameManager::kBannerTime);
    WaitReady();
    ASSERT_TRUE(M().IsPlaying());
    Sound().TakeJournal();
  }
  void WaitReady() {
    for (int i = 0; i < 600 && !(Ball().isReady && M().state == GameManager_G03::STATUS01::READY);
         ++i)
      world().frame(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().frame(kFrame);
  }

  GameManager_G03& M() { return *dynamic_cast<GameManager_G03*>(world().controller()); }
  PullObjectManager& Ball() { return *M().ball; }
  eng::Object& BallObject() { return Ball().object(); }
  eng::Rigidbody2D& Body() { return *BallObject().get<eng::Rigidbody2D>(); }
  eng::Object& Bed() { return *M().obj01; }
  std::string Picture(const eng::Object& o) {
    const auto* sprite = o.get<eng::SpriteRenderer>();
    return sprite && sprite->picture ? sprite->picture->name : "(none)";
  }
  SoundManager& Sound() { return *FindSound(); }
  bool Shown(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }
  eng::Vec2 Grip() { return world().find("PullArea", true)->get<eng::UiRect>()->screen_center(); }

  // A finger on the vegetable, through the screen: down, a first move that
  // starts the drag, then the pull by (dx, dy) screen pixels (y down) from
  // there, and the release.
  void Pull(float dx, float dy) {
    auto* input = world().service<eng::Input>();
    const eng::Vec2 at = Grip();
    const eng::Vec2 begin = at + eng::Vec2{0, 12};
    input->feed_down(at);
    Frames(1);
    input->feed_move(begin);
    Frames(1);
    input->feed_move(begin + eng::Vec2{dx, dy});
    Frames(1);
    input->feed_up(begin + eng::Vec2{dx, dy});
    Frames(1);
  }
  // Sends the waiting vegetable straight at the bed.
  void ThrowAtBed(float speed = 8) {
    const eng::Vec2 d = Bed().position() - BallObject().position();
    Ball().Move(d.x / d.length() * speed, d.y / d.length() * speed);
    Ball().isReady = false;
  }
  // Frames until the judgement of the throw has reached the stage.
  void UntilJudged() {
    for (int i = 0; i < 600 && !Ball().isReady; ++i) world().frame(kFrame);
    Frames(1);
  }
};

TEST_F(GohanStage05, APullThrowsTheOtherWayFasterTheLongerItIs) {
  struct Case {
    float dx, dy;  // the pull on the screen, y down
  };
  // Down and to the right, straight down, a long pull up and to the left.
  const Case cases[] = {{30, 100}, {0, 60}, {-50, -200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    Play();
    M().NattouMode = true;
    Pull(c.dx, c.dy);
    // Launched at 0.05 units a second per pixel, the screen's y turned to the
    // table's, and braked once by the frame of the release.
    const eng::Vec2 v = Body().velocity();
    EXPECT_NEAR(v.x, -0.05f * c.dx * 0.99f, 1e-4);
    EXPECT_NEAR(v.y, 0.05f * c.dy * 0.99f, 1e-4);
    EXPECT_TRUE(Ball().isMoving);
    EXPECT_FALSE(M().NattouMode) << "letting go clears the natto";
    EXPECT_EQ(Sound().TakeJournal(), Journal{"se:20"});
    // The arrow, shown from the pull on, points the way of the throw.
    ASSERT_TRUE(Shown("Arrow"));
    const float turn = world().find("Arrow")->rotation() * eng::kDegToRad;
    const eng::Vec2 points = {-std::cos(turn), -std::sin(turn)};
    EXPECT_NEAR(points.x, v.x / v.length(), 1e-3);
    EXPECT_NEAR(points.y, v.y / v.length(), 1e-3);
    // Every frame of the flight takes a hundredth of the speed.
    Frames(1);
    EXPECT_NEAR(Body().velocity().length(), v.length() * 0.99f, 1e-4);
  }
}

TEST_F(GohanStage05, AHitScoresAndTheNextVegetableWaitsASecondLater) {
  Play();
  M().Score = 4;
  const eng::Vec2 bed = Bed().position();
  ThrowAtBed();
  while (!Ball().Check) world().frame(kFrame);
  const double hit = world().time();
  EXPECT_FLOAT_EQ(Body().velocity().length(), 0);
  EXPECT_FALSE(Ball().isMoving);
  EXPECT_TRUE(Shown("Hantei"));
  EXPECT_EQ(Picture(*world().find("Hantei")), "maru");
  EXPECT_EQ(world().find("Hantei")->position(), bed);
  EXPECT_FLOAT_EQ(BallObject().get<eng::SpriteRenderer>()->color.a, 0)
      << "the vegetable is put away";
  UntilJudged();
  EXPECT_NEAR(world().time() - hit, 1.0, 0.04);
  EXPECT_EQ(M().Score, 5);
  EXPECT_EQ(M().Hp, 3);
  EXPECT_EQ(Sound().TakeJournal(), Journal{"se:21"});
  // The next throw: the vegetable back in the slingshot and shown, the mark
  // gone, the bed on one of its spots.
  EXPECT_EQ(BallObject().position(), PullObjectManager::kStart);
  EXPECT_FLOAT_EQ(BallObject().get<eng::SpriteRenderer>()->color.a, 1);
  EXPECT_FALSE(Shown("Hantei"));
  EXPECT_EQ(M().state, GameManager_G03::STATUS01::READY);
  bool onSpot = false;
  for (int s = 0; s < GameManager_G03::kSpots; ++s)
    onSpot = onSpot || Bed().position() == GameManager_G03::SpotPosition(s);
  EXPECT_TRUE(onSpot);
}

TEST_F(GohanStage05, AMissCostsALifeAtOnceOffTheTableASecondAfterStoppingShort) {
  struct Case {
    const char* what;
    void (*throw_it)(GohanStage05& t);
    double judged_after;  // seconds from the end of the flight
  };
  const Case cases[] = {
      {"a pull under 20 pixels", [](GohanStage05& t) { t.Pull(0, 18); }, 1.0},
      {"short of the bed",
       [](GohanStage05& t) {
         t.Bed().set_position(kNowhere);
         t.Ball().Move(0, 3);
         t.Ball().isReady = false;
       },
       1.0},
      {"off the side of the table",
       [](GohanStage05& t) {
         t.Ball().Move(-20, 0);
         t.Ball().isReady = false;
       },
       0.0},
      {"over the top of the table",
       [](GohanStage05& t) {
         t.Bed().set_position(kNowhere);
         t.Pull(0, 400);
       },
       0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    c.throw_it(*this);
    while (Ball().isMoving) world().frame(kFrame);
    const double ended = world().time();
    EXPECT_TRUE(Shown("Hantei"));
    EXPECT_EQ(Picture(*world().find("Hantei")), "batsu");
    UntilJudged();
    EXPECT_NEAR(world().time() - ended, c.judged_after, 0.04);
    EXPECT_EQ(M().Hp, 2);
    EXPECT_FALSE(Shown("Life03"));
    EXPECT_TRUE(Shown("Life02"));
    EXPECT_EQ(M().Score, 0);
    const Journal sounds = Sound().TakeJournal();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se:22"), 1);
    EXPECT_EQ(BallObject().position(), PullObjectManager::kStart);
  }
}

TEST_F(GohanStage05, EveryFifthVegetableIsNattoAndTheBedFleesWhileItWaits) {
  Play();
  const std::set<std::string> vegetables{"kyuri", "nasu", "ninjin"};
  std::set<std::string> seen;
  for (int throwNo = 1; throwNo <= 11; ++throwNo) {
    SCOPED_TRACE(throwNo);
    const bool natto = throwNo % 5 == 0;
    const std::string kind = Picture(BallObject());
    EXPECT_EQ(kind == "nattou", natto) << kind;
    EXPECT_EQ(Ball().isNattou, natto);
    EXPECT_EQ(M().NattouMode, natto);
    EXPECT_EQ(Picture(M().Base->object()), natto ? "base_nattou" : "base_nuka");
    if (!natto) seen.insert(kind);
    if (natto) {
      // Every tick while it waits, the bed hops.
      for (int tick = 0; tick < 3; ++tick) {
        Bed().set_position(kNowhere);
        Run(1);
        EXPECT_NE(Bed().position(), kNowhere) << "tick " << tick;
      }
    }
    ThrowAtBed();
    UntilJudged();
    WaitReady();
  }
  EXPECT_EQ(M().Score, 11);
  EXPECT_EQ(seen, vegetables);
}

// Which of a few seconds the bed hops in: never in normal mode between
// throws, every other second in challenge mode, never while a throw flies.
TEST_F(GohanStage05, TheBedHopsInChallengeModeEveryOtherSecondWhileNothingFlies) {
  struct Case {
    bool challenge, flying;
    int hops;  // in six ticks
  };
  const Case cases[] = {{false, false, 0}, {true, false, 3}, {true, true, 0}};
  // Just above what the frame's braking stops.
  constexpr float kSlow = 1.2f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.challenge ? "challenge" : "normal") + (c.flying ? ", flying" : ""));
    MainController::isomakemode = c.challenge;
    Play();
    EXPECT_EQ(M().Hp, 3) << "three lives in both modes";
    if (c.flying) {
      // Kept slow and far from the bed, so it is still flying six seconds on.
      Bed().set_position(kNowhere);
      Ball().Move(0, kSlow);
      Ball().isReady = false;
    }
    std::vector<bool> hopped;
    for (int tick = 0; tick < 6; ++tick) {
      const int timer = M().Timer;
      Bed().set_position(kNowhere);
      for (int i = 0; i < 120 && M().Timer == timer; ++i) {
        if (c.flying) Ball().Move(0, kSlow);
        world().frame(kFrame);
      }
      hopped.push_back(Bed().position() != kNowhere);
    }
    int hops = 0;
    for (size_t i = 0; i < hopped.size(); ++i) {
      if (!hopped[i]) continue;
      ++hops;
      if (i > 0) {
        EXPECT_FALSE(hopped[i - 1]) << "two hops in a row at tick " << i;
      }
    }
    EXPECT_EQ(hops, c.hops);
  }
  MainController::isomakemode = false;
}

// A throw is judged once. A stopped vegetable the bed hops onto stays a miss,
// and one that stops out beyond the table's edge costs one life, not two.
TEST_F(GohanStage05, AThrowIsJudgedOnce) {
  struct Case {
    const char* what;
    void (*arrange)(GohanStage05& t);
  };
  const Case cases[] = {
      {"the bed hops onto a vegetable that stopped short",
       [](GohanStage05& t) {
         t.Bed().set_position(kNowhere);
         t.Ball().Move(0, 3);
         t.Ball().isReady = false;
         while (t.Ball().isMoving) t.world().frame(kFrame);
         t.Bed().set_position(t.BallObject().position());
         t.Frames(3);
       }},
      {"a vegetable that stops beyond the edge",
       [](GohanStage05& t) {
         t.BallObject().set_position({PullObjectManager::kAreaX + 0.5f, 0});
         t.Ball().Move(0, 1.005f);
         t.Ball().isReady = false;
         t.Frames(2);
       }},
      {"a second pull on the judged vegetable",
       [](GohanStage05& t) {
         t.Pull(0, 15);  // stops at once, judged a second later
         t.Frames(5);
         t.Pull(0, 120);
         EXPECT_FALSE(t.Ball().isMoving);
         EXPECT_FALSE(t.Ball().isDraging);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    c.arrange(*this);
    Run(2.5);
    EXPECT_EQ(M().Score, 0);
    EXPECT_EQ(M().Hp, 2);
    const Journal sounds = Sound().TakeJournal();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se:22"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se:21"), 0);
    // And the slingshot still throws.
    WaitReady();
    ThrowAtBed();
    UntilJudged();
    EXPECT_EQ(M().Score, 1);
  }
}

TEST_F(GohanStage05, NoPullBeforePlayOrAfterIt) {
  Open();
  M().GameStart();
  Run(1.5);  // the banner
  Ball().isReady = true;
  Pull(0, 100);
  EXPECT_FALSE(Ball().isDraging);
  EXPECT_FALSE(Ball().isMoving);

  Play();
  M().Timer = 1;
  Run(1.1);
  ASSERT_EQ(M().gameMode, Mode::GAMEOVER);
  Pull(0, 100);
  EXPECT_FALSE(Ball().isMoving);
  EXPECT_EQ(Sound().TakeJournal(), Journal{}) << "no release sound either";
}

// The end of play can come from several sides in one frame or tick; whatever
// comes after it changes nothing and asks for the result screen no more.
TEST_F(GohanStage05, PlayEndsOnceHoweverManyThingsEndIt) {
  struct Case {
    const char* what;
    void (*arrange)(GohanStage05& t);
    int timer;  // where the clock stopped
  };
  const Case cases[] = {
      {"the last miss in the frame the clock runs out",
       [](GohanStage05& t) {
         // Just after a tick the next is a second away: the miss is set to
         // be counted in the frame of that tick, or the one before.
         const int timer = t.M().Timer;
         while (t.M().Timer == timer) t.world().frame(kFrame);
         t.M().Hp = 1;
         t.M().Timer = 1;
         t.Frames(59);
         t.M().result = GameManager_G03::STATUS02::FAILED;
         t.Frames(1);
       },
       1},
      {"the time-out, then a hit and a miss",
       [](GohanStage05& t) {
         t.M().Timer = 1;
         t.Run(1.1);
         t.ThrowAtBed();
         t.UntilJudged();
         t.Ball().Move(-20, 0);
         t.Ball().isReady = false;
         t.Frames(5);
       },
       0},
      {"the last life, then more misses",
       [](GohanStage05& t) {
         t.M().Hp = 1;
         for (int i = 0; i < 3; ++i) {
           t.Ball().Move(-20, 0);
           t.Ball().isReady = false;
           t.Frames(5);
         }
       },
       60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    M().Score = 5;
    eng::log::Capture log;
    c.arrange(*this);
    Run(2);
    ASSERT_EQ(M().gameMode, Mode::GAMEOVER);
    EXPECT_GE(M().Hp, 0);
    const int hp = M().Hp;
    EXPECT_EQ(MainController::resultScore, 5);
    EXPECT_FALSE(MainController::isContinue);
    M().PushBackSelectButton();
    Run(1.5);
    EXPECT_EQ(M().Hp, hp);
    EXPECT_EQ(M().Score, 5);
    EXPECT_EQ(MainController::resultScore, 5);
    EXPECT_EQ(Count(log.text(), "scene 'ResultScene' does not exist"), 1);
    EXPECT_EQ(Count(log.text(), "scene 'SelectStageScene'"), 0);
    EXPECT_LE(M().Timer, c.timer);
    EXPECT_GE(M().Timer, c.timer == 60 ? 59 : c.timer);
  }
}

}  // namespace
}  // namespace game
