// One physics step of a busy stage: 300 pieces resting in piles on the floor
// and 300 triggers swept through them by code every step, as tweens move them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using eng::Vec2;

long trigger_calls = 0;

struct Sweeper : eng::Behaviour, eng::ContactListener {
  Vec2 home;
  float phase = 0;
  void fixed_update() override {
    const float t = static_cast<float>(world().fixed_time());
    object().set_position(home + Vec2{2.5f * std::sin(2 * t + phase), 0});
  }
  void on_trigger_stay(eng::Collider2D&) override { ++trigger_calls; }
};

void build(eng::World& world) {
  world.add_service<eng::Physics2D>();
  eng::Object& ground = world.create("ground");
  ground.set_position({45, -0.5f});
  ground.add<eng::BoxCollider2D>(Vec2{100, 1});
  for (int column = 0; column < 60; ++column)
    for (int level = 0; level < 5; ++level) {
      eng::Object& box = world.create("box");
      box.set_position({1.5f * column, 0.55f + 1.05f * level});
      box.add<eng::Rigidbody2D>();
      box.add<eng::BoxCollider2D>();
    }
  for (int i = 0; i < 300; ++i) {
    eng::Object& t = world.create("sweeper");
    t.add<eng::Rigidbody2D>(eng::BodyType::kKinematic);
    t.add<eng::CircleCollider2D>(0.3f).set_trigger(true);
    auto& s = t.add<Sweeper>();
    s.home = {0.3f * i, 0.5f + (i % 5)};
    s.phase = 0.1f * i;
    t.set_position(s.home);
  }
  // Let the piles settle and fall asleep, as they would before play.
  for (int i = 0; i < 300; ++i) world.frame(eng::World::kFixedStep);
}

void BM_StepRestingPilesAndSweepingTriggers(benchmark::State& state) {
  eng::World world;
  build(world);
  trigger_calls = 0;
  for (auto _ : state) world.frame(eng::World::kFixedStep);
  state.counters["trigger_calls_per_step"] =
      static_cast<double>(trigger_calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepRestingPilesAndSweepingTriggers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
