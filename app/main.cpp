// The game binary: a portrait window, or headless under a console script.
#include <malloc.h>

#include <iostream>

#include "app/launch_line.h"
#include "app/options.h"
#include "app/runtime.h"
#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"

int main(int argc, char** argv) {
  // Pictures are megabytes each and come and go with their scenes. Under a
  // fixed threshold every block that big is a mapping of its own, handed back
  // to the system as soon as it is freed; the allocator's sliding threshold
  // would rise past a picture's size at the first one freed and keep the
  // next ones in the heap, resident long after their scene has gone.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  app::Options options;
  if (auto why = app::parse_options(argc, argv, options)) {
    std::cerr << "error: " << *why << "\n" << app::kUsage;
    return 2;
  }
  if (options.info == app::Options::Info::help) {
    std::cout << app::kUsage << "\n" << app::kHelp;
    return 0;
  }
  if (options.info == app::Options::Info::version) {
    std::cout << "gohanpan " << GP_VERSION << "\n";
    return 0;
  }
  if (options.script && *options.script != "-") {
    if (auto why = app::apply_launch_line(*options.script, options)) {
      std::cerr << "error: " << *why << "\n";
      return 2;
    }
  }
  if (options.record && (options.headless || options.script)) {
    std::cerr << "error: --record keeps a play in the window, not a script\n" << app::kUsage;
    return 2;
  }
  options.asset_root = app::find_asset_root(argv[0]);
  // Before anything opens the save: a second copy must leave the folder as
  // it found it.
  options.data_dir = eng::resolve_data_dir(options.data_dir, options.dev_host);
  const eng::FolderLock folder = eng::FolderLock::take(*options.data_dir, options.wait_for_folder);
  if (folder.state() == eng::FolderLock::State::kInUse) {
    std::cerr << "error: the data folder \"" << options.data_dir->string()
              << "\" is in use by another copy of the game (--wait-for-folder waits for it)\n";
    return 2;
  }
  app::Runtime runtime(options);
  if (options.script) return runtime.run_script();
  if (options.headless) return 0;
  return runtime.run_window();
}
