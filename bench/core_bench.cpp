// Cost of the frame loop itself: a scene of 1,000 objects with one behaviour each.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"

namespace {

struct Idle : eng::Behaviour {
  int frames = 0;
  void update() override { ++frames; }
};

void fill(eng::World& world) {
  for (int i = 0; i < 1000; ++i) world.create("piece").add<Idle>();
  world.frame(eng::World::kHeadlessFrame);
}

void BM_IdleFrame1000Objects(benchmark::State& state) {
  eng::World world;
  fill(world);
  for (auto _ : state) world.frame(eng::World::kHeadlessFrame);
}
BENCHMARK(BM_IdleFrame1000Objects)->Unit(benchmark::kMicrosecond);

// One minute of game time (3,600 frames, 3,000 fixed steps); the real-time
// factor is 60 s divided by the time shown.
void BM_OneMinuteOfGameTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<eng::World>();
    fill(*world);
    state.ResumeTiming();
    for (int f = 0; f < 3600; ++f) world->frame(eng::World::kHeadlessFrame);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneMinuteOfGameTime)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
