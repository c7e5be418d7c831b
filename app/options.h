#pragma once
// The command line of the game binary.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  // --help or --version: print it and leave without starting the game.
  enum class Info { none, help, version };
  Info info = Info::none;
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::filesystem::path> data_dir;
  std::optional<int> lang;
  uint64_t seed = 1;
  bool dev_host = false;
  bool wait_for_folder = false;  // wait while another copy holds the data folder
  int screen_width = 1080;
  int screen_height = 1920;
  std::optional<std::filesystem::path> record;  // write the play as a console script
  // How the window is drawn; automatic asks whether the machine has a GPU.
  enum class Renderer { automatic, software, accelerated };
  Renderer renderer = Renderer::automatic;
  std::optional<std::filesystem::path> timings;  // when screens showed, what frames cost
  std::filesystem::path asset_root;              // not a flag: found from where the binary is
  // Not flags: the script file's `launch` line, the save the run starts from.
  bool launched = false;
  std::vector<std::pair<std::string, int32_t>> start_keys;
};

// Fills `out`, or returns why the command line is wrong.
std::optional<std::string> parse_options(int argc, char** argv, Options& out);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace app
