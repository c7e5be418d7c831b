/*
 * Holds the usage and help texts and turns an argument list into Options. parse_options walks the
 * arguments from left to right, a flag with a value taking the next argument too, and stops at the
 * first one it cannot accept. Fields set before that point stay set, so a caller that gets a
 * reason back should drop the Options. When a flag is repeated, the later one wins.
 */
#include "app/options.h"

#include <string_view>

#include "engine/automation/fields.h"
#include "engine/platform/device.h"

namespace app {

// Printed after a wrong command line and above kHelp for --help, so a new flag belongs here, in
// kHelp and in parse_options.
const char* const kUsage =
    "usage: gohanpan [--headless] [--script FILE|-] [--data-dir DIR] [--lang CODE]\n"
    "                [--seed N] [--dev-host] [--screen WxH] [--wait-for-folder]\n"
    "                [--record FILE] [--renderer software|accelerated]\n"
    "                [--timings FILE] [--help] [--version]\n";

const char* const kHelp =
    "Gohan & Pan: rice and bread compete at the breakfast table.\n"
    "\n"
    "  --headless        no window, no sound device; time moves only as a script says\n"
    "  --script FILE|-   run console commands from FILE or standard input\n"
    "  --data-dir DIR    where the save, custom looks and logs live\n"
    "  --lang CODE       the device language: 10 English, 22 Japanese, 23 Korean,\n"
    "                    40 Simplified Chinese, 41 Traditional Chinese\n"
    "  --seed N          the seed of the random generator, so runs repeat\n"
    "  --dev-host        run as the development host (fully unlocked save of its own)\n"
    "  --screen WxH      the screen size the game sees (default 1080x1920)\n"
    "  --wait-for-folder wait for another copy of the game to leave the data folder\n"
    "  --record FILE     keep the play in the window as a console script that\n"
    "                    replays it: gohanpan --headless --script FILE --data-dir EMPTY\n"
    "  --renderer KIND   draw the window on the CPU (software) or the GPU\n"
    "                    (accelerated); by default the GPU when there is one\n"
    "  --timings FILE    write when each screen was first shown and the CPU time\n"
    "                    of every frame drawn, for measuring the game's speed\n"
    "  --help            this text\n"
    "  --version         the game's version\n"
    "\n"
    "In the window: F11 or Alt+Enter switches fullscreen.\n";

std::optional<std::string> parse_options(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it: `--script --headless`
    // names a script called `--headless` and leaves the window on.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (flag == "--help") {
      // Parsing goes on, so a wrong flag after --help is still an error, and the last of --help
      // and --version decides what is printed.
      out.info = Options::Info::help;
    } else if (flag == "--version") {
      out.info = Options::Info::version;
    } else if (flag == "--headless") {
      out.headless = true;
    } else if (flag == "--dev-host") {
      out.dev_host = true;
    } else if (flag == "--wait-for-folder") {
      out.wait_for_folder = true;
    } else if (flag == "--script") {
      auto v = value();
      if (!v || v->empty()) return "--script needs a file or -";
      out.script = std::string(*v);
    } else if (flag == "--record") {
      auto v = value();
      if (!v || v->empty()) return "--record needs a file";
      out.record = std::filesystem::path(*v);
    } else if (flag == "--renderer") {
      auto v = value();
      // A missing value equals neither name, so it ends in the same message as a wrong one.
      if (v == "software") {
        out.renderer = Options::Renderer::software;
      } else if (v == "accelerated") {
        out.renderer = Options::Renderer::accelerated;
      } else {
        return "--renderer needs software or accelerated";
      }
    } else if (flag == "--timings") {
      auto v = value();
      if (!v || v->empty()) return "--timings needs a file";
      out.timings = std::filesystem::path(*v);
    } else if (flag == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return "--data-dir needs a folder";
      out.data_dir = std::filesystem::path(*v);
    } else if (flag == "--lang") {
      auto v = value();
      // A missing value and one parse_int rejects both leave `code` empty, so one test covers
      // both.
      auto code = v ? eng::parse_int(*v) : std::nullopt;
      if (!code || *code < 0) return "--lang needs a language code";
      out.lang = *code;
    } else if (flag == "--seed") {
      auto v = value();
      auto seed = v ? eng::parse_int(*v) : std::nullopt;
      // Negative numbers must stop here: the cast below would turn -1 into 18446744073709551615.
      if (!seed || *seed < 0) return "--seed needs a whole number";
      out.seed = static_cast<uint64_t>(*seed);
    } else if (flag == "--screen") {
      auto v = value();
      if (!v || !eng::parse_screen_size(*v, out.screen_width, out.screen_height))
        return "--screen needs WIDTHxHEIGHT";
    } else {
      // Plain words land here too, since the command line has no positional arguments.
      return "unknown option '" + std::string(flag) + "'";
    }
  }
  return std::nullopt;
}

}  // namespace app
