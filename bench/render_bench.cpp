// What a busy stage costs to draw with the software renderer: 300 sprites
// in the world and 100 UI-sized pictures over them, on the 1080x1920 screen.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A round piece of art with an anti-aliased edge two pixels wide, as the
// baked art has.
eng::Image disc(int w, int h, eng::Rgba colour) {
  eng::Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      // In units of the half width, 1 minus the distance is how far a pixel lies inside the rim,
      // so times w / 4 it climbs from 0 to 1 over two pixels. With w = 96, a pixel one in from the
      // rim has 1/48 * 24 = 0.5 and gets alpha 127. Outside the rim the value is negative and
      // clamps to 0. On a disc wider than tall the ramp is two pixels along x and narrower along
      // y.
      const float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * w / 4, 0.0f, 1.0f);
      eng::Rgba c = colour;
      c.a = static_cast<uint8_t>(edge * 255);
      image.at(x, y) = c;
    }
  return image;
}

// The members' order matters: the references are initialised from world, and ui, declared last, is
// released before the world goes. The layer added below captures this, so a Stage has to stay
// where it was built.
struct Stage {
  eng::World world;
  eng::Renderer& renderer = world.add_service<eng::Renderer>();
  eng::Resources& resources = world.add_service<eng::Resources>(renderer);
  std::vector<std::shared_ptr<eng::Picture>> ui;

  Stage() {
    renderer.open_headless();
    world.create("Main Camera").add<eng::Camera>().background = {1, 0.9f, 0.7f, 1};
    std::vector<std::shared_ptr<eng::Picture>> art;
    for (int i = 0; i < 10; ++i)
      art.push_back(resources.picture_from_image(
          disc(96 + 8 * i, 96 + 8 * i, {static_cast<uint8_t>(25 * i), 120, 200, 255}), "art"));
    eng::Random& random = world.random();
    for (int i = 0; i < 300; ++i) {
      eng::Object& o = world.create("piece");
      o.set_position({random.range_float(-2.8f, 2.8f), random.range_float(-5.0f, 5.0f)});
      auto& s = o.add<eng::SpriteRenderer>();
      // Ten pictures shared by 300 sprites, 30 each; consecutive sprites differ in picture and the
      // random order mixes them further.
      s.picture = art[i % art.size()];
      s.sorting_order = random.range(0, 20);
    }
    for (int i = 0; i < 100; ++i)
      ui.push_back(resources.picture_from_image(disc(240, 110, {250, 200, 60, 255}), "button"));
    renderer.add_layer(0, [this](eng::Renderer& r) {
      for (size_t i = 0; i < ui.size(); ++i) {
        const auto& p = *ui[i];
        // Four columns of 25 rows. The last picture, i = 99, lands at x = 825, y = 1824; rows are
        // 76 apart but pictures 110 tall, so neighbouring rows overlap and blend.
        const float x = static_cast<float>(i % 4) * 270 + 15, y = static_cast<float>(i / 4) * 76;
        r.draw(p, {x, y, static_cast<float>(p.width), static_cast<float>(p.height)}, {1, 1, 1, 1});
      }
    });
  }
};

void BM_FrameOf300SpritesAnd100Pictures(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) {
    // Without this the second iteration would find nothing changed and draw nothing, as the next
    // benchmark relies on.
    stage.renderer.invalidate();
    stage.renderer.render_frame(stage.world);
    // SDL queues draw commands; flushing carries them out inside the timed iteration.
    SDL_RenderFlush(stage.renderer.sdl());
  }
}
BENCHMARK(BM_FrameOf300SpritesAnd100Pictures)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same screen when nothing moved: listed, found unchanged, not drawn.
void BM_UnchangedFrameOf300SpritesAnd100Pictures(benchmark::State& state) {
  Stage stage;
  // Draws once outside the timing, so that each timed call meets an unchanged screen.
  stage.renderer.render_frame(stage.world);
  for (auto _ : state) benchmark::DoNotOptimize(stage.renderer.render_frame(stage.world));
}
BENCHMARK(BM_UnchangedFrameOf300SpritesAnd100Pictures)->Unit(benchmark::kMicrosecond);

// The battle's capture of the decorated character: read back and encode.
void BM_CaptureAndEncodeLook(benchmark::State& state) {
  Stage stage;
  stage.renderer.render_frame(stage.world);
  std::string bytes;
  for (auto _ : state) {
    // An 800-pixel square centred across the screen: 140 + 800 + 140 = 1080.
    const eng::Image look = eng::capture(stage.renderer, {140, 560, 800, 800});
    benchmark::DoNotOptimize(eng::encode_png(look, bytes));
  }
}
BENCHMARK(BM_CaptureAndEncodeLook)->Unit(benchmark::kMillisecond);

}  // namespace
