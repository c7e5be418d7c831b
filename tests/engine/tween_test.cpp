// Tweens and paths: where they end, when they end, and what stops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/path.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"

namespace {

using eng::Ease;
using eng::Object;
using eng::Path;
using eng::PathKind;
using eng::PathTween;
using eng::Routine;
using eng::Tween;
using eng::Vec2;
using eng::World;

// Durations turn into frame counts through this step: at time scale 1, 0.7 seconds is 42 frames
// and 0.25 seconds is 15. The counts passed to run() rest on it, so changing it means working them
// out again.
constexpr double kFrame = 1.0 / 60;

void run(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.frame(kFrame);
}

// The world has to stay the first member, because the initialisers below it run in declaration
// order and each of them uses it. The services and the piece are references to what the world
// handed out, so they must not be used after the table is gone.
struct Table {
  World world;
  Tween& tween = world.add_service<Tween>(world);
  PathTween& paths = world.add_service<PathTween>(world);
  Object& piece = world.create("piece");
};

float distance(Vec2 a, Vec2 b) {
  return (a - b).length();
}

// The seaweed's fall: from (-1.7, 5) down through 11 points one unit apart,
// swinging between two columns.
std::vector<Vec2> seaweed_points() {
  std::vector<Vec2> points;
  // Even points lie at x = -1.7 and odd ones at 0, with y running from 4 at i = 0 to -6 at i = 10.
  // The starting place (-1.7, 5) is not in the list; a caller adds it as a point or puts the
  // object there.
  for (int i = 0; i < 11; ++i) points.push_back({i % 2 == 0 ? -1.7f : 0.0f, 4.0f - float(i)});
  return points;
}

// The four properties a move drives, so one table can cover them all.
enum What { X, Y, Position, Scale };

// X and Y take one component of the target and ignore the other, so a case can pass the same point
// whatever property it drives.
eng::TweenId start(Tween& tween, Object& o, What what, Vec2 to, double duration,
                   eng::TweenOptions options) {
  switch (what) {
    case X:
      return tween.move_x(o, to.x, duration, std::move(options));
    case Y:
      return tween.move_y(o, to.y, duration, std::move(options));
    case Position:
      return tween.move(o, to, duration, std::move(options));
    case Scale:
      // Scale leaves the switch for the return below it, which gives the function a return value
      // on every path.
      break;
  }
  return tween.scale(o, to, duration, std::move(options));
}

TEST(Ease, ValuesAlongTheWay) {
  struct Case {
    Ease ease;
    float quarter, half;
  };
  // The expected values follow from the curves: OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375,
  // and InOutQuad there is 2 * 0.25 * 0.25 = 0.125. OutBack is past 1 at half time because it
  // overshoots before settling.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.5f},
      {Ease::InQuad, 0.0625f, 0.25f},
      {Ease::OutQuad, 0.4375f, 0.75f},
      {Ease::InOutQuad, 0.125f, 0.5f},
      {Ease::OutBack, 0.8174097f, 1.0876975f},
      {Ease::OutBounce, 0.47265625f, 0.765625f},
      {Ease::InOutSine, 0.1464466f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ease));
    // The ends are compared exactly and the middle within a tolerance: a tween can land exactly on
    // its target only if the curve gives exactly 0 and 1 there. Times outside 0 to 1 must clamp to
    // the nearer end.
    EXPECT_EQ(eng::ease(c.ease, 0), 0.0f);
    EXPECT_NEAR(eng::ease(c.ease, 0.25f), c.quarter, 1e-5);
    EXPECT_NEAR(eng::ease(c.ease, 0.5f), c.half, 1e-5);
    EXPECT_EQ(eng::ease(c.ease, 1), 1.0f);
    EXPECT_EQ(eng::ease(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(eng::ease(c.ease, 1.5f), 1.0f);
  }
}

TEST(Tween, EndsExactlyOnTargetInTheFrameItsTimeRunsOut) {
  struct Case {
    What what;
    Ease ease;
    double duration;
    float time_scale;
    int frames;
  };
  // The frame count is duration / time_scale * 60: 0.7 seconds at half speed takes 1.4 seconds of
  // frames, which is 84. A duration of zero still needs one frame and completes in it.
  const Case cases[] = {
      {X, Ease::Linear, 0.7, 1, 42},         {Y, Ease::OutBounce, 0.7, 1, 42},
      {Position, Ease::OutBack, 1.3, 1, 78}, {Scale, Ease::InOutSine, 0.25, 1, 15},
      {X, Ease::OutQuad, 0.7, 0.5f, 84},     {Position, Ease::Linear, 0, 1, 1},
  };
  // Neither 0.1 nor -1/3 has an exact float, so an end reached by adding up steps or by start +
  // change * 1 could miss by a bit. That makes the exact comparison below a real test.
  const Vec2 target{0.1f, -1.0f / 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.what) + " over " + std::to_string(c.duration));
    Table t;
    t.world.set_time_scale(c.time_scale);
    t.piece.set_local_position({5, 7});
    t.piece.set_local_scale({2, 2});
    int completed = 0;
    start(t.tween, t.piece, c.what, target, c.duration,
          {.ease = c.ease, .on_complete = [&] { ++completed; }});
    // Stopping one frame short pins the completion to a single frame: not yet here, done after the
    // next.
    run(t.world, c.frames - 1);
    EXPECT_EQ(completed, 0);
    run(t.world, 1);
    EXPECT_EQ(completed, 1);
    // Bit for bit on the moved axes; the others untouched.
    const bool x = c.what == X || c.what == Position, y = c.what == Y || c.what == Position;
    EXPECT_EQ(t.piece.local_position(), Vec2(x ? target.x : 5, y ? target.y : 7));
    EXPECT_EQ(t.piece.local_scale(), c.what == Scale ? target : Vec2(2, 2));
    // Extra frames show that completion does not repeat and that the finished tween has been
    // dropped from the count.
    run(t.world, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.tween.count(), 0u);
  }
}

TEST(Tween, StepCallbacksSeeEveryFrameAndTheExactEnd) {
  Table t;
  std::vector<float> values;
  std::vector<std::string> order;
  t.tween.value(t.piece, 0, 10, 0.5, [&](float v) { values.push_back(v); },
                {.on_step = [&] { order.push_back("step"); },
                 .on_complete = [&] { order.push_back("complete"); }});
  // Half a second is 30 frames, so the last 10 of these 40 must add nothing. Each frame moves the
  // value by 10 / 30, which gives (i + 1) / 3 after frame i.
  run(t.world, 40);
  ASSERT_EQ(values.size(), 30u);
  for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], (i + 1) / 3.0, 1e-4);
  EXPECT_EQ(values.back(), 10.0f);
  // Thirty steps and one completion. With the completion last, the final step is known to have
  // been reported before it.
  ASSERT_EQ(order.size(), 31u);
  EXPECT_EQ(std::count(order.begin(), order.end(), "step"), 30);
  EXPECT_EQ(order.back(), "complete");

  // A move's step comes after the object has been moved.
  std::vector<float> seen;
  t.tween.move_x(t.piece, 1, 0.1, {.on_step = [&] { seen.push_back(t.piece.local_position().x); }});
  run(t.world, 6);
  ASSERT_EQ(seen.size(), 6u);
  // The move lasts 6 frames, so the third one stands half way. A step reported before the move was
  // applied would show 2/6 here instead.
  EXPECT_NEAR(seen[2], 0.5f, 1e-5);
  EXPECT_EQ(seen.back(), 1.0f);
}

TEST(Tween, DelayHoldsItBackAndItStartsFromWhereTheObjectIsThen) {
  Table t;
  int steps = 0;
  t.tween.move_x(t.piece, 4, 0.5, {.delay = 0.5, .on_step = [&] { ++steps; }});
  // The delay is 30 frames; these 20 lie wholly inside it, so no step may have been reported.
  run(t.world, 20);
  EXPECT_EQ(steps, 0);
  // Moving the piece during the delay tells the two possible starting points apart: x = 2 when the
  // delay ends, or x = 0 when the tween was requested.
  t.piece.set_local_position({2, 0});
  // Ten frames use up the delay and fifteen take the move half way: 2 + (4 - 2) * 0.5 = 3. A start
  // remembered from the request would give 2.
  run(t.world, 10 + 15);
  EXPECT_EQ(steps, 15);
  EXPECT_NEAR(t.piece.local_position().x, 3, 1e-4);
  run(t.world, 15);
  EXPECT_EQ(t.piece.local_position().x, 4.0f);
}

TEST(Tween, CancelAllStopsRunningTweensWithoutTheirCompletion) {
  // Cancelling from inside a callback happens while the service is in the middle of stepping its
  // tweens, so it is tried as well as the plain call between frames. Both must leave the same
  // result.
  for (bool from_callback : {false, true}) {
    SCOPED_TRACE(from_callback ? "from a step callback" : "between frames");
    Table t;
    Object& other = t.world.create("other");
    int completed = 0, steps = 0;
    t.tween.move_x(t.piece, 10, 1, {.on_complete = [&] { ++completed; }});
    t.tween.scale(other, {3, 3}, 1, {.on_complete = [&] { ++completed; }});
    t.tween.value(other, 0, 1, 1, [](float) {},
                  {.on_step =
                       [&] {
                         // The counter goes up before the cancel, so the tenth step is counted and
                         // both variants end on 10 steps.
                         if (++steps == 10 && from_callback) t.tween.cancel_all();
                       },
                   .on_complete = [&] { ++completed; }});
    run(t.world, 10);
    if (!from_callback) t.tween.cancel_all();
    // The position is taken after the cancel, whichever way it came, and must still be the same
    // after twice the tween's full duration.
    const float x = t.piece.local_position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 10);
    run(t.world, 120);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(t.piece.local_position().x, x);
    EXPECT_EQ(t.tween.count(), 0u);
  }
}

TEST(Tween, CancelByObjectOrByIdLeavesTheRestRunning) {
  Table t;
  Object& other = t.world.create("other");
  std::vector<std::string> done;
  // The label is copied into the callback because it has to outlive this call; the list is held by
  // reference so that the test sees what was added.
  auto note = [&](std::string what) { return [&done, what] { done.push_back(what); }; };
  t.tween.move_x(t.piece, 1, 0.5, {.on_complete = note("piece x")});
  t.tween.scale(t.piece, {2, 2}, 0.5, {.on_complete = note("piece scale")});
  t.tween.value(t.piece, 0, 1, 0.5, [](float) {}, {.on_complete = note("piece value")});
  const eng::TweenId other_x = t.tween.move_x(other, 1, 0.5, {.on_complete = note("other x")});
  t.tween.move_y(other, 1, 0.5, {.on_complete = note("other y")});
  run(t.world, 5);
  // Cancelling by object drops the piece's three tweens whatever they drive, while cancelling by
  // id drops one and spares the other tween of the same object. Of five, one is left.
  t.tween.cancel(t.piece);
  t.tween.cancel(other_x);
  EXPECT_FALSE(t.tween.running(other_x));
  EXPECT_EQ(t.tween.count(), 1u);
  run(t.world, 60);
  EXPECT_EQ(done, std::vector<std::string>{"other y"});
  // Both were stopped after 5 of 30 frames, so neither can have come near its target.
  EXPECT_LT(t.piece.local_position().x, 1);
  EXPECT_LT(other.local_position().x, 1);
}

TEST(Tween, NewerTweenOfTheSamePropertyWins) {
  struct Case {
    What older, newer;
    bool older_survives;
  };
  // What counts is whether the two share an axis. X and Y do not, so both live; Position and X do,
  // and then the whole older move goes, its y axis included.
  const Case cases[] = {
      {X, X, false},        {X, Y, true},     {Position, X, false},
      {Y, Position, false}, {X, Scale, true}, {Scale, Scale, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.older) + " then " + std::to_string(c.newer));
    Table t;
    int older_done = 0, newer_done = 0;
    const eng::TweenId older =
        start(t.tween, t.piece, c.older, {5, 5}, 1, {.on_complete = [&] { ++older_done; }});
    // The older tween is stopped half way. If it survives, its last 30 frames and the newer one's
    // 60 both fit in the 90 run below.
    run(t.world, 30);
    start(t.tween, t.piece, c.newer, {-5, -5}, 1, {.on_complete = [&] { ++newer_done; }});
    // No frame has run since the newer tween was started, so the older one must already be gone
    // when the starting call returns.
    EXPECT_EQ(t.tween.running(older), c.older_survives);
    run(t.world, 90);
    EXPECT_EQ(older_done, c.older_survives ? 1 : 0);
    EXPECT_EQ(newer_done, 1);
    // Whatever the newer one moves is where the newer one left it.
    const Vec2 p = t.piece.local_position(), s = t.piece.local_scale();
    // One component stands for each property: s.x for Scale, p.y for Y, and p.x for both X and
    // Position.
    EXPECT_EQ(c.newer == Scale ? s.x : c.newer == Y ? p.y : p.x, -5.0f);
  }
}

TEST(Tween, DiesWithItsObjectWithoutAnotherCallback) {
  Table t;
  Object& owner = t.world.create("owner");
  int calls = 0;
  t.tween.move(t.piece, {3, 3}, 1, {.on_step = [&] { ++calls; }, .on_complete = [&] { ++calls; }});
  t.tween.value(owner, 0, 1, 1, [&](float) { ++calls; }, {.on_complete = [&] { ++calls; }});
  t.paths.move(t.piece, {{1, 1}, {2, 0}}, 1, {.on_complete = [&] { ++calls; }});
  run(t.world, 10);
  // Two calls a frame for 10 frames: the move's step and the value's setter. The path has a
  // completion callback alone, so it adds nothing unless it wrongly finishes.
  EXPECT_EQ(calls, 20);
  // The two ways of destroying differ in timing. The piece lasts until the end of the next frame,
  // which allows one more step, while the owner is gone at once and its setter must not run again.
  t.world.destroy(t.piece);
  t.world.destroy_now(owner);
  run(t.world, 1);  // the piece goes at the end of this frame: its tween still steps
  EXPECT_EQ(calls, 21);
  run(t.world, 120);
  EXPECT_EQ(calls, 21);
  EXPECT_EQ(t.tween.count(), 0u);
  EXPECT_EQ(t.paths.count(), 0u);
}

TEST(Tween, CallbacksMayStartAndCancelTweens) {
  Table t;
  Object& other = t.world.create("other");
  // A chain: each leg starts the next from its completion.
  std::vector<float> legs = {1, -1, 2};
  size_t leg = 0;
  // The function refers to itself and to the locals by reference, so they all have to outlive the
  // chain. The index moves on as each leg starts, and the chain ends when a completion finds no
  // leg left.
  std::function<void()> next = [&] {
    if (leg < legs.size()) t.tween.move_x(t.piece, legs[leg++], 0.25, {.on_complete = next});
  };
  next();
  // One cancels itself half way, one in its very last step; another replaces
  // itself on its first step.
  eng::TweenId self = 0, last = 0;
  int last_done = 0;
  last = t.tween.value(other, 0, 1, 0.5,
                       [&](float v) {
                         // The exact comparison can be relied on because the final value is
                         // exactly the target. A cancel made in that last step must still hold
                         // back the completion.
                         if (v == 1) t.tween.cancel(last);
                       },
                       {.on_complete = [&] { ++last_done; }});
  int self_steps = 0, self_done = 0, replaced_done = 0;
  self = t.tween.move_y(other, 5, 0.5,
                        {.on_step =
                             [&] {
                               // Step 15 of 30 is half way, which is why y is expected to rest at
                               // 2.5.
                               if (++self_steps == 15) t.tween.cancel(self);
                             },
                         .on_complete = [&] { ++self_done; }});
  bool replaced = false;
  t.tween.scale(other, {4, 4}, 0.5,
                {.on_step =
                     [&] {
                       // The new scale replaces the tween whose step is running now. The callback
                       // goes on to set the flag after that call, so its captures have to stay
                       // alive until it returns.
                       if (!replaced) t.tween.scale(other, {0.5f, 0.5f}, 0.25);
                       replaced = true;
                     },
                 .on_complete = [&] { ++replaced_done; }});
  // Each leg takes 15 frames, so the first has just ended here. The 45 frames after this cover the
  // other two legs and the half-second tweens.
  run(t.world, 15);
  EXPECT_EQ(t.piece.local_position().x, 1.0f);
  run(t.world, 45);
  EXPECT_EQ(t.piece.local_position().x, 2.0f);
  EXPECT_EQ(leg, legs.size());
  EXPECT_EQ(self_steps, 15);
  EXPECT_EQ(self_done, 0);
  EXPECT_EQ(last_done, 0);
  EXPECT_NEAR(other.local_position().y, 2.5f, 1e-4);
  EXPECT_EQ(replaced_done, 0);
  EXPECT_EQ(other.local_scale(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(t.tween.count(), 0u);
}

TEST(Tween, AStepMayStartABurstOfTweens) {
  // Enough new tweens at once to outgrow any storage the running ones sit in.
  Table t;
  std::vector<Object*> crumbs;
  for (int i = 0; i < 64; ++i) crumbs.push_back(&t.world.create("crumb"));
  int steps = 0, burst_done = 0, spawner_done = 0;
  t.tween.value(t.piece, 0, 1, 0.25,
                [&](float) {
                  // The burst is started by the first step alone, but each step is counted, so the
                  // spawner must also be seen to carry on to its 15th step.
                  if (steps++ > 0) return;
                  for (Object* c : crumbs)
                    t.tween.move_y(*c, -1, 0.25, {.on_complete = [&] { ++burst_done; }});
                },
                {.on_complete = [&] { ++spawner_done; }});
  // The spawner needs 15 frames. The burst starts during the first frame and lasts 15 as well, so
  // one frame more is enough for both.
  run(t.world, 16);
  EXPECT_EQ(steps, 15);
  EXPECT_EQ(spawner_done, 1);
  EXPECT_EQ(burst_done, 64);
  for (Object* c : crumbs) EXPECT_EQ(c->local_position().y, -1.0f);
}

// A stage loop written the obvious way: start a move, wait as long as it
// takes, then act on where the piece is.
struct Roller : eng::Behaviour {
  std::vector<float> seen_x;
  std::vector<Vec2> seen_end;
  // Frame numbers of each completion and each wake-up, kept in the same lap order so that the two
  // lists can be compared whole.
  std::vector<long> done_frames, woke_frames;
  Routine roll() {
    auto& tween = *world().service<Tween>();
    for (int lap = 0; lap < 5; ++lap) {
      // Going back to -2 on each lap means a move that had not finished in time would show up as
      // an x below 2 after the wait.
      object().set_local_position({-2, 0});
      tween.move_x(object(), 2, 1.0,
                   {.on_complete = [this] { done_frames.push_back(world().frame_count()); }});
      // The wait equals the tween's duration, so both fall due in the same frame and the order
      // within that frame decides what is read next.
      co_await eng::wait_seconds(1.0);
      woke_frames.push_back(world().frame_count());
      seen_x.push_back(object().local_position().x);
    }
  }
  Routine glide() {
    world().service<PathTween>()->move(object(), {{0, 1}, {1, 1}, {1, 3}}, 0.75,
                                       {.kind = PathKind::CatmullRom, .ease = Ease::OutQuad});
    co_await eng::wait_seconds(0.75);
    seen_end.push_back(object().local_position());
  }
};

TEST(Tween, FinishesBeforeARoutineWaitingItsDurationResumes) {
  Table t;
  auto& roller = t.world.create("roller").add<Roller>();
  auto& glider = t.world.create("glider").add<Roller>();
  run(t.world, 7);  // start off a whole-second boundary
  roller.start_routine(roller.roll());
  glider.start_routine(glider.glide());
  // Five laps of 60 frames, with one frame to spare.
  run(t.world, 5 * 60 + 1);
  EXPECT_EQ(roller.seen_x, std::vector<float>(5, 2.0f));
  // Equal lists mean that each lap's completion came in the very frame in which the routine woke,
  // not merely some time before it.
  EXPECT_EQ(roller.done_frames, roller.woke_frames);
  ASSERT_EQ(glider.seen_end.size(), 1u);
  EXPECT_EQ(glider.seen_end[0], Vec2(1, 3));
}

TEST(Path, CatmullRomPassesThroughEveryPoint) {
  // The fall's starting place goes in front, since a bare Path has no object to take its start
  // from.
  std::vector<Vec2> points = {{-1.7f, 5}};
  for (Vec2 p : seaweed_points()) points.push_back(p);
  const Path path(points, PathKind::CatmullRom);
  EXPECT_EQ(path.at(0), points.front());
  EXPECT_EQ(path.at(1), points.back());
  float chords = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    // fraction_of(i) gives how far along the path point i lies, from 0 to 1, and at() takes the
    // same measure, so feeding one into the other must give the point back.
    EXPECT_LT(distance(path.at(path.fraction_of(i)), points[i]), 1e-4);
    if (i > 0) {
      chords += distance(points[i], points[i - 1]);
      EXPECT_GT(path.fraction_of(i), path.fraction_of(i - 1));
    }
  }
  // A curve through the points is never shorter than the straight way through them.
  EXPECT_GE(path.length(), chords);
  // The upper bound keeps the curve from swinging far out between the points.
  EXPECT_LT(path.length(), chords * 1.2f);
}

TEST(Path, CatmullRomKeepsAnEvenSpeedOverUnevenSegments) {
  // Segments of 1, 4 and 1 units: timed per segment, the middle one would be
  // crossed four times as fast as the others.
  const Path path({{0, 0}, {1, 0}, {5, 0}, {5, 1}}, PathKind::CatmullRom);
  float shortest = 1e9f, longest = 0;
  for (int k = 0; k < 200; ++k) {
    // Equal steps of the fraction should cover equal distances. Each of the 200 chords is
    // measured, and the shortest must be within 5% of the longest.
    const float step = distance(path.at(k / 200.0f), path.at((k + 1) / 200.0f));
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  EXPECT_GT(shortest, longest * 0.95f);
  EXPECT_NEAR(longest * 200, path.length(), 0.05f * path.length());
}

TEST(Path, StraightGoesByDistance) {
  const Path path({{0, 0}, {3, 0}, {3, 4}}, PathKind::Straight);
  EXPECT_EQ(path.length(), 7.0f);
  EXPECT_FLOAT_EQ(path.fraction_of(1), 3.0f / 7);
  // Half of 7 is 3.5: the first 3 units use up the level segment and the other 0.5 goes upwards,
  // giving (3, 0.5).
  EXPECT_EQ(path.at(0.5f), Vec2(3, 0.5f));
  EXPECT_LT(distance(path.at(1.5f / 7), {1.5f, 0}), 1e-6);
  // Degenerate paths stay put instead of dividing by zero.
  EXPECT_EQ(Path({{2, 2}}, PathKind::CatmullRom).at(0.5f), Vec2(2, 2));
  EXPECT_EQ(Path({{2, 2}, {2, 2}}, PathKind::Straight).at(0.5f), Vec2(2, 2));
}

TEST(PathTween, CatmullRomThroughElevenPointsEndsOnTheLastAtItsDuration) {
  Table t;
  const std::vector<Vec2> points = seaweed_points();
  // The path begins where the object stands, so it has to be put at the top of the fall before the
  // move starts.
  t.piece.set_local_position({-1.7f, 5});
  int completed = 0;
  t.paths.move(t.piece, points, 2.0,
               {.kind = PathKind::CatmullRom, .on_complete = [&] { ++completed; }});
  std::vector<Vec2> trail;
  // Two seconds are 120 frames. The last is run apart, so that arriving or completing one frame
  // early would be noticed.
  for (int f = 0; f < 119; ++f) {
    run(t.world, 1);
    trail.push_back(t.piece.local_position());
  }
  EXPECT_EQ(completed, 0);
  EXPECT_NE(trail.back(), points.back());
  run(t.world, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.piece.local_position(), points.back());
  trail.push_back(t.piece.local_position());

  // The fall only ever goes down, and brushes every inner point on the way:
  // no frame's position is further from one than half a frame's travel.
  const float travel = distance(trail[0], {-1.7f, 5});
  for (size_t f = 1; f < trail.size(); ++f) EXPECT_LT(trail[f].y, trail[f - 1].y);
  // The last point is left out because the exact check above already covers it.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    SCOPED_TRACE(i);
    float nearest = 1e9f;
    for (Vec2 p : trail) nearest = std::min(nearest, distance(p, points[i]));
    EXPECT_LT(nearest, travel * 0.55f);
  }
  run(t.world, 30);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.piece.local_position(), points.back());
}

TEST(PathTween, StraightSegmentsTakeTheEaseOfDistance) {
  struct Case {
    Ease ease;
    Vec2 half_way;  // half the time gone
  };
  // The ease applies to the distance over the whole path of 7 units, not to each segment. Linear
  // gives 3.5 units, or (3, 0.5); OutQuad gives 0.75 * 7 = 5.25 units, or (3, 2.25).
  const Case cases[] = {{Ease::Linear, {3, 0.5f}}, {Ease::OutQuad, {3, 2.25f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ease));
    Table t;
    int completed = 0;
    t.paths.move(t.piece, {{3, 0}, {3, 4}}, 1.0,
                 {.ease = c.ease, .on_complete = [&] { ++completed; }});
    run(t.world, 30);
    EXPECT_LT(distance(t.piece.local_position(), c.half_way), 1e-4);
    run(t.world, 30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.piece.local_position(), Vec2(3, 4));
  }
}

TEST(PathTween, NewerPathAndCancelsStopTheOldOneWithoutCompletion) {
  Table t;
  Object& a = t.world.create("a");
  Object& b = t.world.create("b");
  std::vector<std::string> done;
  t.paths.move(t.piece, {{5, 0}}, 1, {.on_complete = [&] { done.push_back("first"); }});
  t.paths.move(a, {{0, 5}}, 1, {.on_complete = [&] { done.push_back("a"); }});
  t.paths.move(b, {{0, 5}}, 1, {.on_complete = [&] { done.push_back("b"); }});
  // Half of the one-second paths: the piece is at (2.5, 0) and a is at (0, 2.5). The half-second
  // path started next therefore ends together with b's.
  run(t.world, 30);
  // From where the first left it, back to the start.
  t.paths.move(t.piece, {{0, 0}}, 0.5, {.on_complete = [&] { done.push_back("second"); }});
  t.paths.cancel(a);
  run(t.world, 60);
  // Both end in the same frame: the older one first.
  EXPECT_EQ(done, (std::vector<std::string>{"b", "second"}));
  EXPECT_EQ(t.piece.local_position(), Vec2(0, 0));
  EXPECT_NEAR(a.local_position().y, 2.5f, 1e-4);

  const eng::TweenId id = t.paths.move(a, {{9, 9}}, 1);
  t.paths.move(b, {{9, 9}}, 1, {.on_complete = [&] { done.push_back("b again"); }});
  run(t.world, 10);
  EXPECT_TRUE(t.paths.running(id));
  t.paths.cancel_all();
  EXPECT_FALSE(t.paths.running(id));
  run(t.world, 90);
  // The two entries from before are still the whole list, so the cancelled "b again" never
  // reported.
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(t.paths.count(), 0u);
}

}  // namespace
