#pragma once
// Everything one run of the game owns: the world, its services and the game's
// scenes, set up from the command line.
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/automation/fields.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/renderer.h"
#include "engine/store/save_store.h"

namespace eng {
class Console;
}

namespace app {

class Runtime {
 public:
  explicit Runtime(const Options& options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs the console script; the process's exit status.
  int run_script();
  // Every console command of the game, as a script gets them.
  void add_commands(eng::Console& console);
  eng::World& world() { return *world_; }
  // The window's frame loop until the player closes it.
  int run_window();
  // The first lines of a recorded play: how to replay it and the launch line.
  std::vector<std::string> replay_header() const;
  // The scene, the game-state fields and the save, as words NAME=VALUE.
  std::vector<std::string> state_lines() const;

 private:
  // The renderer and what draws with it; headless, its screen too.
  void add_screen();
  // The window, once the first scene is built: its first frame's pictures
  // decode while the video starts.
  void open_window();
  // The window's renderer: the flag's, else the GPU's when there is one.
  eng::Renderer::Path renderer_path() const;

  Options options_;
  eng::Device device_;
  std::filesystem::path data_dir_;
  std::unique_ptr<eng::SaveStore> store_;
  eng::Fields fields_;
  eng::Audio audio_;
  std::unique_ptr<eng::Lifecycle> lifecycle_;
  // Last: torn down first, while the services its objects use still exist.
  std::unique_ptr<eng::World> world_;
};

// Where the baked pictures and sounds are: next to the binary's build folder
// when it has one, else in the share folder of the prefix it is installed in,
// else where the build put them.
std::filesystem::path find_asset_root(const char* argv0);

}  // namespace app
