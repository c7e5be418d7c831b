/*
 * Assembles one run of the game, from options to a world with its first scene loaded, and drives
 * it from a console script. The constructor works in dependency order: device and save, then the
 * world and its services, the game and the splash scene, and last the window. The console commands
 * get that same world, save and fields, so a script reads and changes the state the game runs on.
 * The destructor starts with the world.
 */
#include "app/runtime.h"

#include "app/game_commands.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include "engine/automation/console.h"
#include "engine/automation/core_commands.h"
#include "engine/automation/platform_commands.h"
#include "engine/automation/play_services.h"
#include "engine/automation/render_commands.h"
#include "engine/automation/ui_commands.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/files.h"
#include "engine/platform/gpu.h"
#include "engine/platform/input.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/resources.h"
#include "engine/render/text_raster.h"
#include "game/common/GameContext.h"
#include "game/common/GameScenes.h"
#include "sdk/config/service_settings.h"
#include "sdk/console/sdk_commands.h"
#include "sdk/services.h"

namespace app {
Runtime::Runtime(const Options& options) : options_(options) {
  device_ = eng::detect_device(options.dev_host);
  if (options.lang) device_.language_code = *options.lang;
  device_.screen_width = options.screen_width;
  device_.screen_height = options.screen_height;

  data_dir_ = eng::resolve_data_dir(options.data_dir, options.dev_host);
  device_.data_folder = data_dir_;
  std::error_code ec;
  // The log file and the save are opened inside this folder, so it comes first.
  std::filesystem::create_directories(data_dir_, ec);
  if (options.dev_host) eng::log::set_file(data_dir_ / "gohanpan.log");
  store_ = eng::SaveStore::open(data_dir_);
  // A replayed play starts from the save its recording started from.
  for (const auto& [key, value] : options.start_keys) store_->set(key, value);
  audio_.set_asset_root(options.asset_root);
  audio_.open(options.headless);

  world_ = std::make_unique<eng::World>();
  // Seeded before the game is installed and its first scene loads, so numbers they draw from this
  // generator also repeat for the same --seed.
  world_->random().seed(options.seed);
  world_->provide(device_);
  world_->provide(*store_);
  world_->provide(fields_);
  world_->provide(audio_);
  add_screen();
  lifecycle_ = std::make_unique<eng::Lifecycle>(*world_, audio_);
  world_->provide(*lifecycle_);
  eng::add_play_services(*world_, options.headless ? "" : "xdg-open");
  sdk::install_services(*world_, sdk::load_service_settings(sdk::settings_file(options.asset_root)),
                        data_dir_);
  game::Install(*world_);
  if (world_->scenes().contains("SplashScene")) world_->load_scene_now("SplashScene");
  if (!options.headless) open_window();
}

Runtime::~Runtime() {
  // Reset by hand because members are destroyed only after this body ends: the world's objects
  // must go while the game's world pointer is still set, and before the log file is unset.
  world_.reset();
  game::SetGameWorld(nullptr);
  eng::log::set_file({});
}

void Runtime::add_screen() {
  auto& renderer = world_->add_service<eng::Renderer>();
  // A windowed run stops at the first test and gets its screen later, in open_window.
  if (options_.headless && !renderer.open_headless())
    eng::log::error("no screen to draw on; the game runs without pictures");
  auto& resources = world_->add_service<eng::Resources>(renderer);
  resources.set_root(options_.asset_root);
  world_->add_service<eng::TextRaster>(renderer, resources);
  world_->add_service<eng::RenderSystem>(renderer);
}

void Runtime::open_window() {
  auto& renderer = *world_->service<eng::Renderer>();
  renderer.decode_first_frame(*world_);
  // A portrait window of the game's own size where the display holds one,
  // drawn pixel for pixel; else as tall as the display allows, in 9:16.
  int h = 960;
  SDL_DisplayMode mode;
  eng::skip_compose_table();
  // If video or the display mode is unavailable, h stays 960 and the window is 540x960. A display
  // below full size gives nine tenths of its height, but at least 480: a height of 1080 makes h
  // 972 and the width 546, rounded down.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0)
    h = mode.w >= eng::Renderer::kWidth && mode.h >= eng::Renderer::kHeight
            ? eng::Renderer::kHeight
            : std::max(480, mode.h * 9 / 10);
  if (!renderer.open_window("Gohan & Pan", h * 9 / 16, h, true, renderer_path())) {
    eng::log::error("no screen to draw on; the game runs without pictures");
    return;
  }
  eng::set_window_icon(renderer.window(), options_.asset_root / "Images/Icon/gohanpan_128.png");
}

eng::Renderer::Path Runtime::renderer_path() const {
  using Choice = Options::Renderer;
  using Path = eng::Renderer::Path;
  // Asked even when --renderer decides, but the answer counts only for the automatic choice.
  const bool gpu = eng::has_gpu();
  const Path path = options_.renderer == Choice::software      ? Path::software
                    : options_.renderer == Choice::accelerated ? Path::accelerated
                    : gpu                                      ? Path::accelerated
                                                               : Path::software;
  const char* why = options_.renderer != Choice::automatic ? "as --renderer asks"
                    : gpu                                  ? "this machine has a GPU"
                          : "no GPU: OpenGL here would be a software rasteriser";
  eng::log::info(std::string("renderer: ") + (path == Path::software ? "software" : "accelerated") +
                 " (" + why + ")");
  return path;
}

std::filesystem::path find_asset_root(const char* argv0) {
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  // Two levels up from the binary: /opt/game/bin/gohanpan gives /opt/game, so the loop tries
  // /opt/game/assets and then /opt/game/share/gohanpan. A root counts only if it has an Images
  // folder.
  const auto prefix = (ec ? std::filesystem::path(argv0) : exe).parent_path().parent_path();
  for (const auto& root : {prefix / "assets", prefix / "share" / "gohanpan"})
    if (std::filesystem::is_directory(root / "Images", ec)) return root;
  return GP_ASSET_DIR;
}

void Runtime::add_commands(eng::Console& console) {
  eng::add_core_commands(console, *world_, *store_, fields_);
  sdk::add_sdk_commands(console, *world_);
  eng::add_render_commands(console, *world_);
  eng::add_ui_commands(console, *world_);
  eng::add_platform_commands(console, *world_);
  add_game_commands(console);
}

int Runtime::run_script() {
  eng::Console console(std::cout, std::cerr);
  add_commands(console);
  // Read before the game started (see launch_line.h); here it only has to be first.
  console.add("launch", 0, -1, [this, used = false](const eng::Console::Args&) mutable {
    if (!options_.launched || used || world_->frame_count() != 0)
      eng::console_fail("launch must be the first command of a script file");
    used = true;
  });
  if (*options_.script == "-") return console.run(std::cin);
  std::ifstream file(*options_.script);
  if (!file) {
    std::cerr << "error: cannot read script '" << *options_.script << "'\n";
    return 2;
  }
  return console.run(file);
}

}  // namespace app
