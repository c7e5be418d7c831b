// What the looks album costs to fill a page: four custom looks of the size
// the battle keeps (640 x 600, drawn from the battle's own art so they pack
// like real ones) read from the data folder, checked, decoded and made into
// pictures.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/store/save_store.h"
#include "game/common/GameContext.h"
#include "game/menu/MenuTabHenshin.h"
#include "game/menu/MenuTabTemplates.h"
#include "game/shell/title/ScreenParts.h"

namespace {

namespace fs = std::filesystem;

// `top` laid over `base` with its alpha, its top left at (x, y).
void Over(eng::Image& base, const eng::Image& top, int x, int y) {
  for (int ty = 0; ty < top.height; ++ty)
    for (int tx = 0; tx < top.width; ++tx) {
      const int bx = x + tx, by = y + ty;
      if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
      const eng::Rgba s = top.at(tx, ty);
      eng::Rgba& d = base.at(bx, by);
      const auto mix = [&](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>((a * s.a + b * (255 - s.a)) / 255);
      };
      d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), 255};
    }
}

// The battle's stage behind the decorated character, as its capture frames it.
eng::Image BattleLook() {
  const fs::path art = fs::path(GP_ASSET_DIR) / "Images";
  eng::Image look(640, 600);
  if (auto back = eng::load_png(art / "Buttle/back_gohan.png")) Over(look, *back, -220, -660);
  if (auto chara = eng::load_png(art / "Buttle/chara_gohan.png")) Over(look, *chara, 70, 60);
  const char* items[] = {"G01_Item_3", "G03_Item_4", "G04_Item_3", "G05_Item_4"};
  for (int i = 0; i < 4; ++i)
    if (auto picture = eng::load_png(art / "Items" / (std::string(items[i]) + ".png")))
      Over(look, *picture, 40 + i * 140, 330);
  return look;
}

struct Album {
  fs::path folder = fs::temp_directory_path() / ("gohanpan-bench-" + std::to_string(::getpid()));
  eng::World world;
  eng::Device device;
  std::unique_ptr<eng::SaveStore> store;
  game::MenuTabHenshin* tab = nullptr;

  Album() {
    fs::create_directories(folder);
    const eng::Image look = BattleLook();
    for (int n = 1; n <= 4; ++n)
      eng::save_png(look, folder / ("customize_g_" + std::to_string(n) + ".png"));
    device.data_folder = folder;
    store = eng::SaveStore::open(folder);
    store->set("CUSTOM_G", 4);
    world.provide(device);
    world.provide(*store);
    auto& renderer = world.add_service<eng::Renderer>();
    renderer.open_headless();
    world.add_service<eng::Resources>(renderer);
    game::SetGameWorld(&world);
    eng::Object& screen = game::MakeScreenRoot(world, "MenuCanvas");
    eng::Object& place = game::Element(screen, "TabPrent_Henshin", {84, 400, 912, 1300});
    eng::Object* spawned =
        world.spawn(game::HenshinTabTemplate(false), place.position(), 0, &place);
    tab = spawned ? spawned->get<game::MenuTabHenshin>() : nullptr;
  }
  ~Album() {
    game::SetGameWorld(nullptr);
    store.reset();
    fs::remove_all(folder);
  }
};

void BM_LooksPageOfFour(benchmark::State& state) {
  Album album;
  if (!album.tab) {
    state.SkipWithError("no album");
    return;
  }
  for (auto _ : state) {
    album.tab->SetHenshin(true);
    benchmark::DoNotOptimize(album.tab->GetHenshinImg(4));
  }
  state.counters["looks_shown"] = album.tab->GetHenshinImg(4) ? 4 : 0;
}
BENCHMARK(BM_LooksPageOfFour)->Unit(benchmark::kMillisecond);

}  // namespace
