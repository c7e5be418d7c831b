// Bread stage 4, toast and milk: the toast's browning and the milk's levels
// second by second at both speeds, the judgement of a tap at every moment,
// the waits between toasts and glasses, the marked line, the lives, the
// speed-up of the last 30 seconds and of challenge mode, and the end of
// play, which must happen once however many ways it is reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/common/SoundManager.h"
#include "game/common/Util.h"
#include "game/stages/bread/stage04/GameManager_P01.h"
#include "game_fixture.h"

namespace game {
namespace {

using test_support::ResultRequests;

using M = MainController;
using Journal = std::vector<std::string>;
using Mode = GameManager::GAME_MODE;
using P01 = GameManager_P01;
constexpr double kFrame = eng::World::kHeadlessFrame;
constexpr uint64_t kSeed = 20261225;


class PanStage04 : public test_support::GameFixture {
 protected:
  // The stage from its rule card to the first frame of play; a fresh stage
  // each time it is called.
  void Play() {
    LoadStage(Util::SCENE_PAN_04, kSeed, /*screen=*/true);
    m_ = dynamic_cast<P01*>(world().controller());
    ASSERT_NE(m_, nullptr);
    m_->GameStart();
    while (m_->gameMode != Mode::PLAY) world().frame(kFrame);
    Sounds();
  }
  // Runs on to just after the next tick of the stage's clock (or the end of play).
  void Tick() {
    const int before = m_->Timer;
    for (int i = 0; i < 70 && m_->Timer == before && m_->IsPlaying(); ++i) world().frame(kFrame);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  Journal Sounds() { return FindSound()->TakeJournal(); }
  static std::string Shows(const eng::Ref<eng::UiImage>& image) {
    return image->picture ? image->picture->name : "(none)";
  }
  static bool Active(const eng::Ref<eng::UiImage>& image) { return image->object().active(); }
  bool Active(const char* name) {
    eng::Object* o = world().find(name, true);
    return o && o->active();
  }
  // No toast now, nor for the rest of the stage, so only the glass is judged.
  void HoldToast() {
    m_->ToastStart = false;
    m_->ToastSetTimer = -1000;
  }
  // Taps whatever is ready: the golden toast, and the milk at its line.
  void TapWhatIsReady() {
    if (m_->ToastStart && m_->panstate == P01::kGoodStep) m_->ToasterTap();
    if (m_->MilkStart && m_->milkstate == m_->Milk_Sentype) m_->MilkTap();
  }

  P01* m_ = nullptr;
};

// The toaster's picture and step after each second of a toast, until it burns.
TEST_F(PanStage04, TheToastBrownsSecondBySecondAndBurns) {
  struct Case {
    const char* name;
    bool challenge;
    std::vector<int> steps;  // after each tick; 5 is burnt
  };
  const Case cases[] = {
      {"slow", false, {1, 1, 2, 2, 3, 3, 4, 4, 5}},
      {"fast", true, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M::isomakemode = c.challenge;
    Play();
    const int lives = m_->Hp;
    EXPECT_EQ(Shows(m_->Toaster), "Toaster_01");
    for (size_t second = 0; second < c.steps.size(); ++second) {
      SCOPED_TRACE("second " + std::to_string(second + 1));
      Tick();
      const int step = c.steps[second];
      EXPECT_EQ(Shows(m_->Toaster), "Toaster_0" + std::to_string(step));
      if (step < 5) {
        EXPECT_EQ(m_->panstate, step);
        EXPECT_TRUE(m_->ToastStart);
        EXPECT_FALSE(Active(m_->Toaster_Result));
      }
    }
    // Burnt: a mark, a life and the failure sound; the toast is over.
    EXPECT_FALSE(m_->ToastStart);
    EXPECT_EQ(m_->ToastTimer, 0);
    EXPECT_TRUE(Active(m_->Toaster_Result));
    EXPECT_EQ(Shows(m_->Toaster_Result), "ResultNG");
    EXPECT_TRUE(Active(m_->Toaster)) << "the burnt toast stays in sight";
    EXPECT_EQ(m_->Hp, lives - 1);
    const Journal heard = Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:33"), 1);
  }
}

// The glass's picture and level after each second, until it overflows.
TEST_F(PanStage04, TheMilkRisesLevelByLevelAndOverflows) {
  struct Case {
    const char* name;
    bool challenge;
    std::vector<int> levels;  // after each tick; 6 overflows
  };
  const Case cases[] = {
      {"slow", false, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6}},
      {"fast", true, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    M::isomakemode = c.challenge;
    Play();
    // Keeps the toast from burning in the meantime.
    HoldToast();
    const int lives = m_->Hp;
    for (size_t second = 0; second < c.levels.size(); ++second) {
      SCOPED_TRACE("second " + std::to_string(second + 1));
      Tick();
      const int level = c.levels[second];
      EXPECT_EQ(Shows(m_->Milk), "Milk_0" + std::to_string(level + 1));
      if (level < 6) {
        EXPECT_EQ(m_->milkstate, level);
      }
    }
    EXPECT_FALSE(m_->MilkStart);
    EXPECT_TRUE(Active(m_->Milk_Result));
    EXPECT_EQ(Shows(m_->Milk_Result), "ResultNG");
    EXPECT_EQ(m_->Hp, lives - 1);
    EXPECT_EQ(Sounds(), Journal{"se:33"});
  }
}

// A tap on the toaster at every second of a toast: only the golden step scores.
TEST_F(PanStage04, TheToasterTapIsJudgedByTheStepShown) {
  for (bool challenge : {false, true}) {
    M::isomakemode = challenge;
    const int last = challenge ? 4 : 8;  // the last second before it burns
    for (int seconds = 0; seconds <= last; ++seconds) {
      SCOPED_TRACE(std::string(challenge ? "fast" : "slow") + ", tapped after " +
                   std::to_string(seconds) + " s");
      Play();
      Ticks(seconds);
      const int step = m_->panstate;
      ASSERT_EQ(step, P01::ToastStep(seconds, challenge));
      const bool golden = step == 3;
      const int lives = m_->Hp;
      m_->ToasterTap();
      EXPECT_EQ(m_->Score, golden ? 1 : 0);
      EXPECT_EQ(m_->Hp, golden ? lives : lives - 1);
      EXPECT_EQ(Sounds(), Journal{golden ? "se:32" : "se:33"});
      EXPECT_EQ(m_->PanSccuess, golden);
      // Out it pops, at the step it was taken out; the toaster stands empty.
      EXPECT_TRUE(Active(m_->Pan));
      EXPECT_EQ(Shows(m_->Pan), "Pan_0" + std::to_string(step));
      EXPECT_FALSE(Active(m_->Toaster));
      EXPECT_TRUE(Active("Toaster_Obj"));
      EXPECT_EQ(Shows(m_->Toaster_Result), golden ? "ResultOK" : "ResultNG");
      EXPECT_TRUE(Active(m_->Toaster_Result));
      EXPECT_FALSE(m_->ToastStart);
      // A second tap before the next toast changes nothing.
      m_->ToasterTap();
      EXPECT_EQ(m_->Score, golden ? 1 : 0);
      EXPECT_EQ(m_->Hp, golden ? lives : lives - 1);
      EXPECT_EQ(Sounds(), Journal{});
    }
  }
}

// A tap on the glass at every second of its filling, with the line at, and
// off, the level of that moment.
TEST_F(PanStage04, TheGlassTapIsJudgedByTheMilkAtTheLine) {
  for (bool challenge : {false, true}) {
    M::isomakemode = challenge;
    const int last = challenge ? 6 : 12;
    for (int seconds = 0; seconds <= last; ++seconds) {
      for (bool at_line : {true, false}) {
        const int level = P01::MilkLevel(seconds, challenge);
        // An empty glass has no line at its level: the line is never below level 1.
        if (at_line && level == 0) continue;
        SCOPED_TRACE(std::string(challenge ? "fast" : "slow") + ", tapped after " +
                     std::to_string(seconds) + " s, " + (at_line ? "at" : "off") + " the line");
        Play();
        HoldToast();
        m_->Milk_Sentype = at_line ? level : (level % 5) + 1;
        Ticks(seconds);
        ASSERT_EQ(m_->milkstate, level);
        const int lives = m_->Hp;
        m_->MilkTap();
        EXPECT_EQ(m_->Score, at_line ? 1 : 0);
        EXPECT_EQ(m_->Hp, at_line ? lives : lives - 1);
        EXPECT_EQ(Sounds(), Journal{at_line ? "se:32" : "se:33"});
        EXPECT_EQ(m_->MilkSccuess, at_line);
        EXPECT_EQ(Shows(m_->Milk_Result), at_line ? "ResultOK" : "ResultNG");
        EXPECT_TRUE(Active(m_->Milk_Result));
        EXPECT_FALSE(m_->MilkStart);
        EXPECT_EQ(m_->MilkTimer, 0);
        m_->MilkTap();
        EXPECT_EQ(m_->Score, at_line ? 1 : 0);
        EXPECT_EQ(Sounds(), Journal{});
      }
    }
  }
}

// After a judgement each task waits and starts again: the glass always two
// seconds, the toast two the first time and one ever after, as its wait is
// counted on from where the last one stopped.
TEST_F(PanStage04, EachTaskWaitsThenStartsAFreshOne) {
  Play();
  // First toast taken out at once: waits two ticks.
  m_->ToasterTap();
  Tick();
  EXPECT_FALSE(m_->ToastStart);
  EXPECT_FALSE(Active(m_->Toaster));
  Tick();
  EXPECT_TRUE(m_->ToastStart);
  EXPECT_TRUE(Active(m_->Toaster));
  EXPECT_FALSE(Active("Toaster_Obj"));
  EXPECT_FALSE(Active(m_->Pan));
  EXPECT_FALSE(Active(m_->Toaster_Result));
  EXPECT_EQ(Shows(m_->Toaster), "Toaster_01");
  EXPECT_EQ(m_->panstate, 1);
  EXPECT_EQ(m_->ToastTimer, 0);
  // Every later toast comes on the very next tick.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("later toast " + std::to_string(round + 1));
    m_->ToasterTap();
    Tick();
    EXPECT_TRUE(m_->ToastStart);
    EXPECT_EQ(m_->ToastTimer, 0);
  }

  // The glass: two ticks every time, and each time a new line.
  Play();
  HoldToast();
  std::map<int, int> lines;
  for (int round = 0; round < 200; ++round) {
    m_->MilkTap();
    Tick();
    ASSERT_FALSE(m_->MilkStart);
    m_->Hp = 5;  // every tap on the empty glass costs a life
    Tick();
    ASSERT_TRUE(m_->MilkStart);
    EXPECT_EQ(Shows(m_->Milk), "Milk_01");
    EXPECT_EQ(m_->milkstate, 0);
    EXPECT_FALSE(Active(m_->Milk_Result));
    lines[m_->Milk_Sentype]++;
    if (m_->Timer < 5) m_->Timer = 60;
  }
  EXPECT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.begin()->first, 1);
  EXPECT_EQ(lines.rbegin()->first, 5);
  for (const auto& [line, n] : lines) EXPECT_GT(n, 20) << "line " << line;
}

// The marked line stands at one of five heights, each on the glass, in sight
// and clear of the banner ad, higher for a higher level.
TEST_F(PanStage04, TheMarkedLineTakesItsFiveHeightsOnTheGlass) {
  Play();
  const auto& glass = *m_->Milk->object().get<eng::UiRect>();
  std::map<int, float> height;
  for (int i = 0; i < 200 && height.size() < 5; ++i) {
    m_->setMilkSen();
    const eng::Vec2 at = m_->Milk_Sen->local_position();
    EXPECT_FLOAT_EQ(at.x, -33);
    EXPECT_FLOAT_EQ(at.y, P01::kMilkSenY[m_->Milk_Sentype - 1]);
    height[m_->Milk_Sentype] = m_->Milk_Sen->get<eng::UiRect>()->screen_center().y;
  }
  ASSERT_EQ(height.size(), 5u);
  float above = 1e9f;
  for (const auto& [level, y] : height) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_TRUE(glass.contains_screen_point({glass.screen_center().x, y}));
    EXPECT_LT(y, 1920 - 150);
    EXPECT_LT(y, above);
    above = y;
  }
}

// Both tasks speed up when fewer than 30 seconds are left, and a toast or a
// glass already going switches to the fast clock at once.
TEST_F(PanStage04, TheLastThirtySecondsRunFast) {
  Play();
  Ticks(5);  // toast at 5 s: golden by the slow clock
  ASSERT_EQ(m_->panstate, 3);
  m_->Timer = 31;
  Tick();  // 30 left: still slow
  EXPECT_FALSE(m_->isFast);
  EXPECT_EQ(m_->panstate, 3);
  const int lives = m_->Hp;
  Tick();  // 29 left: fast, and 7 s is past burning and past overflowing
  EXPECT_TRUE(m_->isFast);
  EXPECT_EQ(Shows(m_->Toaster), "Toaster_05");
  EXPECT_EQ(Shows(m_->Milk), "Milk_07");
  EXPECT_EQ(m_->Hp, lives - 2);
  // The next toast and glass run on the fast clock from their start.
  Ticks(2);
  ASSERT_TRUE(m_->ToastStart);
  ASSERT_TRUE(m_->MilkStart);
  Ticks(3);
  EXPECT_EQ(m_->panstate, 3);
  EXPECT_EQ(m_->milkstate, 2);
  m_->ToasterTap();
  EXPECT_TRUE(m_->PanSccuess);
  EXPECT_TRUE(m_->isFast) << "it stays fast";
}

// Five lives, three in challenge mode; the icons go from the last one down,
// and losing the last one ends play with the score of that moment.
TEST_F(PanStage04, LivesGoFromTheLastIconAndTheLastOneEndsPlay) {
  for (bool challenge : {false, true}) {
    SCOPED_TRACE(challenge ? "challenge" : "normal");
    M::isomakemode = challenge;
    Play();
    const int lives = challenge ? 3 : 5;
    EXPECT_EQ(m_->Hp, lives);
    const char* icons[] = {"Life01", "Life02", "Life03", "Life04", "Life05"};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Active(icons[n]), n < lives) << icons[n];
    m_->Score = 12;
    eng::log::Capture log;
    for (int lost = 1; lost <= lives; ++lost) {
      m_->Failed();
      for (int n = 0; n < 5; ++n) EXPECT_EQ(Active(icons[n]), n < lives - lost) << icons[n];
    }
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_EQ(M::resultScore, 12);
    EXPECT_FALSE(M::isContinue);
    world().frame(kFrame);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

// Nobody taps: toasts burn and glasses overflow until the lives are gone,
// halfway through the clock in normal mode, much sooner in challenge mode.
TEST_F(PanStage04, WithNoInputTheLivesRunOut) {
  struct Case {
    bool challenge;
    int timer_at_end;
  };
  // Normal: burnt at 9, 20 and 30 s, spilt at 13 and 28 s. Challenge, fast
  // from the start: burnt at 5 and 12 s, spilt at 7 s.
  for (const Case& c : {Case{false, 30}, Case{true, 48}}) {
    SCOPED_TRACE(c.challenge ? "challenge" : "normal");
    M::isomakemode = c.challenge;
    Play();
    eng::log::Capture log;
    Run(61);
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_EQ(m_->Timer, c.timer_at_end);
    EXPECT_EQ(m_->Hp, 0);
    EXPECT_EQ(M::resultScore, 0);
    EXPECT_EQ(m_->ScoreText->text, "0");
    const Journal heard = Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:33"), c.challenge ? 3 : 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:3"), 0) << "no countdown this early";
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

// A player who always taps at the right moment keeps every life and plays
// until the clock runs out, through the fast half too.
TEST_F(PanStage04, APerfectPlayerPlaysToTheTimeOut) {
  Play();
  eng::log::Capture log;
  int frames = 0;
  while (m_->IsPlaying() && frames < 61 * 60) {
    TapWhatIsReady();
    world().frame(kFrame);
    ++frames;
  }
  EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
  EXPECT_EQ(m_->Timer, 0);
  EXPECT_EQ(m_->TimerText->text, "0");
  EXPECT_EQ(m_->Hp, 5);
  const Journal heard = Sounds();
  const int successes = static_cast<int>(std::count(heard.begin(), heard.end(), "se:32"));
  EXPECT_EQ(m_->Score, successes);
  EXPECT_GT(successes, 15);
  EXPECT_EQ(M::resultScore, m_->Score);
  EXPECT_EQ(m_->ScoreText->text, std::to_string(m_->Score));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:33"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:3"), 1) << "the closing countdown";
  Run(2);
  EXPECT_EQ(ResultRequests(log), 1);
}

// The end of play can be reached twice in one tick or one frame; only the
// first counts: no life lost, no point scored and no second result screen
// after it.
TEST_F(PanStage04, PlayEndsOnceHoweverManyWaysItIsReached) {
  struct Case {
    const char* name;
    int timer;  // before the tick
    int toast_timer, milk_timer;
    int hp_after;
    bool tap_after;  // then a golden toast and a glass at its line are tapped
  };
  const Case cases[] = {
      // The last life burns with the toast; the glass overflowing in the
      // same second takes nothing more, and stays as it was.
      {"burnt and spilt in one second", 40, 8, 12, 0, false},
      // The clock runs out in the second the toast would burn.
      {"time-out and a burn", 1, 8, 12, 1, false},
      {"last life, then taps", 40, 8, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play();
    m_->Hp = 1;
    m_->Score = 9;
    m_->Timer = c.timer;
    m_->ToastTimer = c.toast_timer;
    m_->MilkTimer = c.milk_timer;
    m_->milkstate = P01::MilkLevel(c.milk_timer, false);
    const std::string glass = Shows(m_->Milk);
    eng::log::Capture log;
    Tick();
    EXPECT_EQ(m_->gameMode, Mode::GAMEOVER);
    EXPECT_EQ(m_->Hp, c.hp_after);
    if (c.milk_timer == 12) {
      EXPECT_EQ(Shows(m_->Milk), glass) << "the glass moved on after the end";
    }
    if (c.tap_after) {
      m_->ToastStart = true;
      m_->panstate = 3;
      m_->MilkStart = true;
      m_->milkstate = m_->Milk_Sentype;
      m_->ToasterTap();
      m_->MilkTap();
    }
    Run(3);
    EXPECT_EQ(m_->Score, 9);
    EXPECT_EQ(M::resultScore, 9);
    EXPECT_EQ(m_->ScoreText->text, "9");
    const Journal heard = Sounds();
    EXPECT_LE(std::count(heard.begin(), heard.end(), "se:33"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:32"), 0);
    EXPECT_EQ(ResultRequests(log), 1);
  }
}

// Two wrong taps in one frame with one life left: the second costs nothing.
TEST_F(PanStage04, TwoWrongTapsOnTheLastLifeEndPlayOnce) {
  Play();
  m_->Hp = 1;
  eng::log::Capture log;
  m_->ToasterTap();  // pale toast
  m_->MilkTap();     // empty glass
  EXPECT_EQ(m_->Hp, 0);
  EXPECT_EQ(Sounds(), Journal{"se:33"});
  EXPECT_TRUE(m_->MilkStart) << "the glass was never judged";
  world().frame(kFrame);
  EXPECT_EQ(ResultRequests(log), 1);
}

TEST_F(PanStage04, TapsDoNothingBeforePlay) {
  Start();
  WithoutScene(Util::SCENE_RESULT);
  ASSERT_TRUE(world().load_scene_now(Util::SCENE_PAN_04));
  world().frame(kFrame);
  auto* m = dynamic_cast<P01*>(world().controller());
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(Active("CanvasGame"));
  FindSound()->TakeJournal();
  m->ToasterTap();
  m->MilkTap();
  m->GameStart();
  Run(1.5);  // the banner is up, play has not begun
  m->ToasterTap();
  m->MilkTap();
  const Journal heard = FindSound()->TakeJournal();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:32"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "se:33"), 0);
  EXPECT_EQ(m->Score, 0);
}

}  // namespace
}  // namespace game
