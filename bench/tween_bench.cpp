// Cost of one frame's advance of 1,000 running tweens (budget: 100 µs), and of
// 1,000 pieces falling along curved paths.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/tween.h"

namespace {

// Shared by all three benchmarks, so the bare frame loop can be subtracted like for like.
constexpr int kTweens = 1000;
// Long enough that nothing finishes while the benchmark runs.
constexpr double kForever = 1e6;

void BM_Advance1000Tweens(benchmark::State& state) {
  eng::World world;
  auto& tween = world.add_service<eng::Tween>(world);
  const eng::Ease eases[] = {eng::Ease::Linear, eng::Ease::OutQuad, eng::Ease::OutBack,
                             eng::Ease::OutBounce, eng::Ease::InOutSine};
  float sink = 0;
  for (int i = 0; i < kTweens; ++i) {
    eng::Object& o = world.create("piece");
    // Five eases against four kinds of tween: 5 and 4 share no factor, so all 20 pairings occur,
    // 50 times each. The step callback changes sink, which gives every tween a call with a visible
    // effect.
    const eng::TweenOptions options{.ease = eases[i % 5], .on_step = [&sink] { sink += 1; }};
    switch (i % 4) {
      case 0:
        tween.move_x(o, 5, kForever, options);
        break;
      case 1:
        tween.move(o, {3, -2}, kForever, options);
        break;
      case 2:
        tween.scale(o, {2, 2}, kForever, options);
        break;
      case 3:
        tween.value(
            o, 0, 1, kForever, [&sink](float v) { sink += v; }, options);
        break;
    }
  }
  // One untimed frame first, which keeps any first-advance work out of the measurement.
  world.frame(eng::World::kHeadlessFrame);
  for (auto _ : state) {
    world.frame(eng::World::kHeadlessFrame);
    benchmark::DoNotOptimize(sink);
  }
  // Reported as a check on the load: less than 1000 would mean that some tweens ended during the
  // run.
  state.counters["tweens"] = double(tween.count());
}
BENCHMARK(BM_Advance1000Tweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_Advance1000CurvedPaths(benchmark::State& state) {
  eng::World world;
  auto& paths = world.add_service<eng::PathTween>(world);
  std::vector<eng::Vec2> points;
  // A zigzag of 11 points, x switching between -1.7 and 0 while y drops from 4 to -6. Each object
  // starts at y = 5, one unit above the first point.
  for (int i = 0; i < 11; ++i) points.push_back({i % 2 == 0 ? -1.7f : 0.0f, 4.0f - float(i)});
  for (int i = 0; i < kTweens; ++i) {
    eng::Object& o = world.create("seaweed");
    o.set_local_position({-1.7f, 5});
    paths.move(o, points, kForever, {.kind = eng::PathKind::CatmullRom});
  }
  world.frame(eng::World::kHeadlessFrame);  // lays every path
  for (auto _ : state) world.frame(eng::World::kHeadlessFrame);
  state.counters["paths"] = double(paths.count());
}
BENCHMARK(BM_Advance1000CurvedPaths)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The frame loop alone over the same 1,000 objects, to subtract from the above.
void BM_FrameWithoutTweens(benchmark::State& state) {
  // No tween service is added here, so what remains is the cost of the world's frame with idle
  // objects.
  eng::World world;
  for (int i = 0; i < kTweens; ++i) world.create("piece");
  world.frame(eng::World::kHeadlessFrame);
  for (auto _ : state) world.frame(eng::World::kHeadlessFrame);
}
BENCHMARK(BM_FrameWithoutTweens)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
