// The game binary: a portrait window, or headless under a console script.
#include <iostream>

#include "app/options.h"
#include "app/runtime.h"

int main(int argc, char** argv) {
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
  options.asset_root = app::find_asset_root(argv[0]);
  app::Runtime runtime(options);
  if (options.script) return runtime.run_script();
  if (options.headless) return 0;
  return runtime.run_window();
}
