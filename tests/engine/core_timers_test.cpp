// Delayed calls, routines and handles: what dies with its owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using eng::Behaviour;
using eng::Object;
using eng::Routine;
using eng::World;

constexpr double kFrame = 1.0 / 60;

void run(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.frame(kFrame);
}

// The exposed "Tick" and the routine both add to ticks, so a test that uses the two together must
// tell them apart by their times.
struct Timed : Behaviour {
  std::vector<std::string> seen;
  int ticks = 0;
  Timed() {
    expose("StartAnimation",
           [this] { seen.push_back("StartAnimation@" + std::to_string(world().frame_count())); });
    expose("Tick", [this] { ++ticks; });
  }
  // Never ends by itself: it runs until it is stopped or its owner goes away.
  Routine loop() {
    while (true) {
      co_await eng::wait_seconds(1);
      ++ticks;
    }
  }
};

TEST(DelayedCalls, FireOnceAfterTheirDelayAndCanBeCancelled) {
  World world;
  auto& t = world.create("t").add<Timed>();
  // Brings the frame count to 1, so a call one second later is due 60 frames on, at frame 61.
  world.frame(kFrame);
  t.invoke("StartAnimation", 1.0);
  EXPECT_TRUE(t.is_invoking("StartAnimation"));
  run(world, 59);
  EXPECT_TRUE(t.seen.empty());
  run(world, 1);
  EXPECT_EQ(t.seen, (std::vector<std::string>{"StartAnimation@61"}));
  EXPECT_FALSE(t.is_invoking("StartAnimation"));

  t.invoke("StartAnimation", 0.5);
  t.invoke("Tick", 0.5);
  // Cancelling by name leaves the other call of the same behaviour pending, so "Tick" still fires
  // within the 40 frames, of which it needs 30.
  t.cancel_invoke("StartAnimation");
  run(world, 40);
  EXPECT_EQ(t.seen.size(), 1u);
  EXPECT_EQ(t.ticks, 1);

  t.invoke_repeating("Tick", 0.1, 0.1);
  run(world, 31);  // 0.1, 0.2, 0.3, 0.4, 0.5 s
  // Without a name every pending call of the behaviour is dropped. Left alone, the repeating call
  // would go on every six frames through the next 60.
  t.cancel_invoke();
  run(world, 60);
  EXPECT_EQ(t.ticks, 1 + 5);
}

TEST(DelayedCalls, UnknownOperationLogsAndGoesOn) {
  World world;
  auto& t = world.create("t").add<Timed>();
  eng::log::Capture log;
  // The bad name must not throw out of this call or out of the frame; a log entry is its only
  // effect.
  t.invoke("NoSuchThing", 0);
  world.frame(kFrame);
  EXPECT_TRUE(log.contains("NoSuchThing"));
}

TEST(Routines, WaitSecondsTicksOnWholeSeconds) {
  World world;
  auto& t = world.create("t").add<Timed>();
  world.frame(kFrame);
  t.start_routine(t.loop());
  run(world, 59);
  EXPECT_EQ(t.ticks, 0);
  run(world, 1);
  EXPECT_EQ(t.ticks, 1);
  // Makes 3600 frames in all. If each wait ran one frame over, 61 frames a tick would give only 59
  // ticks here.
  run(world, 60 * 59);
  EXPECT_EQ(t.ticks, 60);  // no drift after a whole minute of frames
}

TEST(Routines, EachWaitKindResumesWhereItShould) {
  World world;
  auto& t = world.create("t").add<Timed>();
  std::vector<std::string> steps;
  bool gate = false;
  // The coroutine reads its captures through this lambda object, so the lambda is kept in a named
  // local that outlives every resume.
  auto routine = [&]() -> Routine {
    steps.push_back("begin@" + std::to_string(world.frame_count()));
    co_await eng::next_frame();
    steps.push_back("next@" + std::to_string(world.frame_count()));
    co_await eng::end_of_frame();
    steps.push_back("eof@" + std::to_string(world.frame_count()));
    co_await eng::wait_until([&] { return gate; });
    steps.push_back("until@" + std::to_string(world.frame_count()));
  };
  world.frame(kFrame);
  const auto id = t.start_routine(routine());
  EXPECT_EQ(steps, (std::vector<std::string>{"begin@1"}));  // runs at once up to its first wait
  world.frame(kFrame);
  // The next-frame and end-of-frame waits both finish within frame 2, one after the other.
  EXPECT_EQ(steps.back(), "eof@2");
  // The condition is false throughout frames 3 to 5, so no step is added. Once the gate opens, the
  // routine goes on in frame 6.
  run(world, 3);
  EXPECT_EQ(steps.size(), 3u);
  gate = true;
  world.frame(kFrame);
  EXPECT_EQ(steps.back(), "until@6");
  EXPECT_FALSE(world.scheduler().is_running(id));
}

TEST(Routines, StopOneOrAll) {
  World world;
  auto& t = world.create("t").add<Timed>();
  world.frame(kFrame);
  auto a = t.start_routine(t.loop());
  t.start_routine(t.loop());
  run(world, 60);
  // Two loops share one counter, so one second adds two. After one is stopped, the next second
  // adds just one.
  EXPECT_EQ(t.ticks, 2);
  t.stop_routine(a);
  run(world, 60);
  EXPECT_EQ(t.ticks, 3);
  t.stop_all_routines();
  run(world, 120);
  EXPECT_EQ(t.ticks, 3);
  EXPECT_EQ(world.scheduler().routine_count(), 0u);
}

TEST(Routines, ARoutineMayStopItself) {
  World world;
  auto& t = world.create("t").add<Timed>();
  int after = 0;
  auto self_stopping = [&]() -> Routine {
    co_await eng::wait_seconds(0.1);
    // Stopping from inside must not destroy the running coroutine under its own feet. It goes on
    // to its next wait and is not resumed from there.
    t.stop_all_routines();
    ++after;  // the frame stays alive until it suspends or ends
    co_await eng::wait_seconds(0.1);
    ++after;
  };
  t.start_routine(self_stopping());
  // Half a second is enough for both waits of 0.1 s, so a second increment would show up.
  run(world, 30);
  EXPECT_EQ(after, 1);
}

struct OwnerCase {
  const char* what;
  // A plain function pointer, so the lambdas given for it cannot capture anything.
  void (*end)(World&, Object&);
};

class DiesWithOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(DiesWithOwner, CallsAndRoutinesStop) {
  World world;
  world.scenes().add("Next", [](World&) {});
  world.scenes().add("Here", [](World& w) { w.create("t").add<Timed>(); });
  world.load_scene_now("Here");
  Object& o = *world.find("t");
  auto& t = *o.get<Timed>();
  int ran = 0;
  auto counter = [&]() -> Routine {
    while (true) {
      co_await eng::wait_seconds(0.1);
      ++ran;
    }
  };
  world.frame(kFrame);
  t.start_routine(counter());
  t.invoke("Tick", 0.5);
  // The object may be gone after the step below, so from there on the behaviour is reached through
  // this handle and not through the reference.
  eng::Ref<Timed> ref(&t);
  GetParam().end(world, o);
  // Covers the routine's first wait of 6 frames and the call's 30. An owner that goes only at the
  // end of the first frame is still gone before either is due.
  run(world, 60);
  EXPECT_EQ(ran, 0) << GetParam().what;
  if (ref) {
    EXPECT_EQ(ref->ticks, 0) << GetParam().what;
  }
  EXPECT_EQ(world.scheduler().routine_count(), 0u);
}

// The second case removes the owner at once; the other two take effect at the end of the next
// frame.
INSTANTIATE_TEST_SUITE_P(
    Owners, DiesWithOwner,
    ::testing::Values(OwnerCase{"destroy", [](World&, Object& o) { o.destroy(); }},
                      OwnerCase{"destroy now", [](World& w, Object& o) { w.destroy_now(o); }},
                      OwnerCase{"scene load", [](World& w, Object&) { w.load_scene("Next"); }}));

TEST(Routines, DeactivatingTheObjectStopsItsRoutinesButNotItsCalls) {
  World world;
  auto& t = world.create("t").add<Timed>();
  world.frame(kFrame);
  t.start_routine(t.loop());
  t.invoke("Tick", 0.5);
  t.object().set_active(false);
  run(world, 120);
  // The call fires after 30 frames although its object is inactive. The loop would have added two
  // more in these two seconds.
  EXPECT_EQ(t.ticks, 1);  // only the delayed call
}

TEST(Handles, FindNothingOnceTheTargetIsGone) {
  World world;
  Object& o = world.create("o");
  auto& t = o.add<Timed>();
  eng::Ref<Object> obj(&o);
  eng::Ref<Timed> beh(&t);
  EXPECT_EQ(obj.get(), &o);
  EXPECT_EQ(beh.get(), &t);
  o.destroy();
  EXPECT_TRUE(obj);  // until the end of the frame
  world.frame(kFrame);
  EXPECT_EQ(obj.get(), nullptr);
  EXPECT_EQ(beh.get(), nullptr);
  // A handle that was never given a target reads as empty too.
  EXPECT_FALSE(eng::Ref<Object>());
}

TEST(RandomRange, IncludesBothEndsAndRepeatsForASeed) {
  // Equal seeds must keep the two generators in step, so each draw from one is compared with the
  // same draw from the other.
  eng::Random a(42), b(42);
  bool lo = false, hi = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.range(-2, 2);
    EXPECT_EQ(v, b.range(-2, 2));
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    lo |= v == -2;
    hi |= v == 2;
  }
  // With five possible values, 2000 draws are plenty to meet both ends, and the fixed seed makes
  // every run draw the same.
  EXPECT_TRUE(lo && hi);
}

}  // namespace
