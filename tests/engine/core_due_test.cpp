// What makes a frame due: the world's answer to an idle window. The window
// still runs every frame; it only sleeps through those the world says change
// nothing, so the answer must never come after the first frame that does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "tests/engine/ui_scene.h"

namespace {

using eng::Behaviour;
using eng::Object;
using eng::Routine;
using eng::World;

constexpr double kFrame = World::kHeadlessFrame;
// The window's longest sleep, in frames.
constexpr int kMost = 15;

// Every call it gets, with the frame and the game time it came in.
struct Log {
  std::vector<std::string> lines;
  void note(const World& w, const std::string& what) {
    lines.push_back(what + "@" + std::to_string(w.frame_count()) + "/" + std::to_string(w.time()));
  }
};

// Calls and routines only: no per-frame hook of its own.
struct Caller : Behaviour {
  Log* log = nullptr;
  bool ready = false;  // what a routine waiting on a condition waits for
  Caller() {
    expose("Ping", [this] { log->note(world(), "ping"); });
    expose("Ready", [this] { ready = true; });
  }
  Routine every(double seconds) {
    while (true) {
      co_await eng::wait_seconds(seconds);
      log->note(world(), "tick");
    }
  }
  Routine each_frame() {
    while (true) {
      co_await eng::next_frame();
      log->note(world(), "frame");
    }
  }
  Routine once_ready() {
    co_await eng::wait_until([this] { return ready; });
    log->note(world(), "ready");
  }
};

// A behaviour with an update of its own, which may say it is idle.
struct Mover : Behaviour {
  Log* log = nullptr;
  bool resting = false;
  bool idle() const override { return resting; }

 protected:
  void update() override {
    if (!resting) object().set_position(object().position() + eng::Vec2{0.01f, 0});
  }
};

struct Case {
  const char* name;
  std::function<void(World&, Log&)> build;
  int due_after_start;  // frames until due, two frames after the build
  int due_at_end;       // the same after the whole run
};

// gtest names a failing case by its name rather than its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Two frames: every new behaviour has woken and started and met a fixed step,
// so what is left is what the case itself keeps due.
void settle(World& w) {
  w.frame(kFrame);
  w.frame(kFrame);
}

Caller& caller(World& w, Log& log) {
  auto& c = w.create("caller").add<Caller>();
  c.log = &log;
  return c;
}

// What the screen would show: every object's place and size, and every call.
std::string picture(const World& w, const Log& log) {
  std::string s = std::to_string(log.lines.size());
  for (const auto& o : w.objects())
    s += " " + o->name() + ":" + std::to_string(o->position().x) + "," +
         std::to_string(o->position().y) + "," + std::to_string(o->local_scale().x);
  return s;
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"NothingAtAll", [](World& w, Log&) { w.create("plate"); }, kMost, kMost},
      {"OnlyTheBaseHooks", [](World& w, Log& log) { caller(w, log); }, kMost, kMost},
      {"ADelayedCallInTwoSeconds",
       [](World& w, Log& log) {
         Caller& c = caller(w, log);
         w.frame(kFrame);
         c.invoke("Ping", 2);
       },
       kMost, kMost},
      {"ARepeatingCall",
       [](World& w, Log& log) {
         Caller& c = caller(w, log);
         w.frame(kFrame);
         c.invoke_repeating("Ping", 0.1, 0.35);
       },
       4, 3},  // made at frame 1, pings at frames 7, 28 ... 133, 154
      {"ARoutineWaitingOnSeconds",
       [](World& w, Log& log) {
         Caller& c = caller(w, log);
         w.frame(kFrame);
         c.start_routine(c.every(0.125));
       },
       6, 2},  // each wait takes 8 frames from the frame it began: 9, 17 ... 145, 153
      {"ARoutineWaitingOnTheNextFrame",
       [](World& w, Log& log) {
         Caller& c = caller(w, log);
         w.frame(kFrame);
         c.start_routine(c.each_frame());
       },
       1, 1},
      {"ARoutineWaitingOnACondition",
       [](World& w, Log& log) {
         Caller& c = caller(w, log);
         w.frame(kFrame);
         c.start_routine(c.once_ready());
         c.invoke("Ready", 1);  // the condition is asked every frame until then
       },
       1, kMost},
      {"ARunningTween",
       [](World& w, Log&) {
         auto& tween = w.add_service<eng::Tween>(w);
         Object& card = w.create("card");
         w.frame(kFrame);
         tween.scale(card, {2, 2}, 1.0);
       },
       1, kMost},
      {"ATweenThatStartsLater",
       [](World& w, Log&) {
         auto& tween = w.add_service<eng::Tween>(w);
         Object& card = w.create("card");
         w.frame(kFrame);
         tween.move_x(card, 3, 0.5, {.delay = 0.75});
       },
       kMost, kMost},
      {"AnAwakeBody",
       [](World& w, Log&) {
         w.add_service<eng::Physics2D>();
         Object& ball = w.create("ball");
         ball.add<eng::Rigidbody2D>().set_gravity_scale(0);  // at rest: asleep in half a second
         ball.add<eng::CircleCollider2D>(0.5f);
       },
       1, kMost},
      {"AFallingBody",
       [](World& w, Log&) {
         w.add_service<eng::Physics2D>();
         Object& ball = w.create("ball");
         ball.add<eng::Rigidbody2D>();
         ball.add<eng::CircleCollider2D>(0.5f);
       },
       1, 1},
      {"APressWaiting",
       [](World& w, Log&) {
         auto& input = w.add_service<eng::Input>();
         input.feed_down({540, 960});
         input.feed_up({540, 960});
       },
       1, kMost},
      {"ABehaviourWithItsOwnUpdate", [](World& w, Log&) { w.create("mover").add<Mover>(); }, 1, 1},
      {"ThatBehaviourOnceIdle",
       [](World& w, Log&) { w.create("mover").add<Mover>().resting = true; }, kMost, kMost},
  };
  return all;
}

class FrameDue : public testing::TestWithParam<Case> {};

TEST_P(FrameDue, TheWorldSaysWhenAndNothingHappensBefore) {
  const Case& c = GetParam();
  constexpr int kRun = 150;

  // Every frame one by one, as the console runs them.
  World plain;
  Log plain_log;
  c.build(plain, plain_log);
  settle(plain);
  const int due_after_start = plain.frames_until_due(kFrame, kMost);
  for (int i = 2; i < kRun; ++i) plain.frame(kFrame);

  // As the window runs them: in batches up to the frame the world said was
  // due, of which only the last is seen. A change in any other would have
  // been shown late.
  World sleeper;
  Log sleeper_log;
  c.build(sleeper, sleeper_log);
  settle(sleeper);
  std::string seen = picture(sleeper, sleeper_log);
  int wakes = 0, changes = 0;
  while (sleeper.frame_count() < plain.frame_count()) {
    const int batch = sleeper.frames_until_due(kFrame, kMost);
    ASSERT_GE(batch, 1);
    ++wakes;
    for (int i = 1; i <= batch && sleeper.frame_count() < plain.frame_count(); ++i) {
      sleeper.frame(kFrame);
      const std::string now = picture(sleeper, sleeper_log);
      const bool last = i == batch;
      EXPECT_TRUE(last || now == seen)
          << "frame " << sleeper.frame_count() << " changed while asleep: " << now;
      changes += now != seen;
      seen = now;
    }
  }

  EXPECT_EQ(due_after_start, c.due_after_start);
  EXPECT_EQ(sleeper.frames_until_due(kFrame, kMost), c.due_at_end);
  EXPECT_EQ(sleeper_log.lines, plain_log.lines);
  EXPECT_EQ(sleeper.time(), plain.time());
  EXPECT_EQ(picture(sleeper, sleeper_log), picture(plain, plain_log));
  // Between the frames that change something, a world with nothing due
  // wakes only as often as the longest sleep allows.
  if (c.due_after_start == kMost && c.due_at_end == kMost) {
    EXPECT_LE(wakes, changes + (kRun - 2) / kMost + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameDue, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(FrameDue, ADelayedCallIsFoundOnTheFrameItFires) {
  World world;
  Log log;
  Caller& c = caller(world, log);
  settle(world);
  c.invoke("Ping", 2);
  const int due = world.frames_until_due(kFrame, 1000);
  for (int i = 1; i < due; ++i) world.frame(kFrame);
  EXPECT_TRUE(log.lines.empty());
  world.frame(kFrame);
  EXPECT_EQ(log.lines.size(), 1u) << "due in " << due << " frames";
  EXPECT_EQ(due, 120);
}

TEST(FrameDue, HalfTheTimeScaleIsTwiceTheFrames) {
  World world;
  Log log;
  Caller& c = caller(world, log);
  settle(world);
  world.set_time_scale(0.5f);
  c.invoke("Ping", 1);
  EXPECT_EQ(world.frames_until_due(kFrame, 1000), 120);
  world.set_time_scale(0);
  EXPECT_EQ(world.frames_until_due(kFrame, 1000), 1000);
}

TEST(FrameDue, APausedWorldHasNothingDue) {
  World world;
  world.create("mover").add<Mover>();
  settle(world);
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), 1);
  world.set_paused(true);
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), kMost);
}

TEST(FrameDue, ASceneLoadAndANewObjectAreDueAtOnce) {
  World world;
  world.scenes().add("Next", [](World& w) { w.create("plate"); });
  settle(world);
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), kMost);
  world.load_scene("Next");
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), 1);
  world.frame(kFrame);
  EXPECT_EQ(world.scene_name(), "Next");
  world.create("late");
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), 1);
  world.frame(kFrame);
  Object& doomed = *world.find("late");
  world.destroy(doomed, 0.1);
  EXPECT_EQ(world.frames_until_due(kFrame, kMost), 6);
}

TEST(FrameDue, AButtonWakesOnlyWhenItsTintMustChange) {
  uitest::UiScene s;
  Object& o = s.element("button", {540, 960}, {300, 120});
  auto& button = o.add<eng::Button>();
  s.frames(2);
  EXPECT_EQ(s.world.frames_until_due(kFrame, kMost), kMost);
  // Switched off by code run outside its hooks: the next late update shows it.
  button.interactable = false;
  EXPECT_EQ(s.world.frames_until_due(kFrame, kMost), 1);
  s.frames(1);
  EXPECT_EQ(o.get<eng::UiImage>()->state_tint, button.disabled_color);
  EXPECT_EQ(s.world.frames_until_due(kFrame, kMost), kMost);
}

}  // namespace
