#pragma once
// The command line of the game binary.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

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
  int screen_width = 1080;
  int screen_height = 1920;
  std::filesystem::path asset_root;  // not a flag: found from where the binary is
};

// Fills `out`, or returns why the command line is wrong.
std::optional<std::string> parse_options(int argc, char** argv, Options& out);

extern const char* const kUsage;
extern const char* const kHelp;

}  // namespace app
