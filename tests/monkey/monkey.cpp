// The monkey: a seeded random player let loose on the whole game. It loads
// every registered scene (new ones join by being registered), taps named
// objects, presses and drags at random points, calls the scene controller's
// operations, finishes ads, sets game-state fields and saved counters to
// ordinary and extreme values and draws a frame now and then, for a given number of frames. It
// checks nothing itself: under the sanitizer build any fault it provokes aborts the run with a
// report, and the last actions on standard error say how to get there again.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/runtime.h"
#include "engine/automation/console.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

struct Settings {
  uint64_t seed = 1;
  long frames = 3000;
};

bool parse(int argc, char** argv, Settings& out) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    char* end = nullptr;
    const long long v = std::strtoll(argv[i + 1], &end, 10);
    if (*end != '\0' || v < 0) return false;
    if (flag == "--seed")
      out.seed = static_cast<uint64_t>(v);
    else if (flag == "--frames")
      out.frames = static_cast<long>(v);
    else
      return false;
  }
  return argc % 2 == 1;
}

// A name a console line can carry: one word.
bool speakable(const std::string& name) {
  return !name.empty() && name.find_first_of(" \t#") == std::string::npos;
}

class Monkey {
 public:
  Monkey(app::Runtime& runtime, uint64_t seed, std::filesystem::path scratch)
      : runtime_(runtime), random_(seed), scratch_(std::move(scratch)) {
    runtime_.add_commands(console_);
  }

  // One random action, as a console line; a line the console refuses (an
  // object off the screen, an operation that needs no argument) is skipped.
  void act() {
    const std::string line = next_line();
    if (line.empty()) return;
    std::cerr << "monkey: " << line << "\n";
    try {
      console_.run_line(line);
    } catch (const eng::ConsoleError& e) {
      std::cerr << "monkey: (refused: " << e.what() << ")\n";
    }
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  template <class T>
  const T& one_of(const std::vector<T>& items) {
    return items[static_cast<size_t>(pick(0, static_cast<int>(items.size()) - 1))];
  }
  std::string point() {
    return std::to_string(pick(-20, 1100)) + " " + std::to_string(pick(-20, 1940));
  }
  std::string seconds() { return std::to_string(pick(1, 40) / 60.0); }
  std::string any_int() {
    static const std::vector<int> extremes = {0, 1,  2,   3,         4,         5,
                                              6, -1, 100, INT32_MAX, INT32_MIN, INT32_MAX - 1};
    return std::to_string(one_of(extremes));
  }

  std::vector<std::string> objects() {
    std::vector<std::string> names;
    for (const auto& o : runtime_.world().objects())
      if (o->active() && speakable(o->name())) names.push_back(o->name());
    return names;
  }

  std::string next_line() {
    eng::World& world = runtime_.world();
    const int roll = pick(0, 99);
    if (roll < 6) return "load " + one_of(world.scenes().names());
    // Drawing a frame is the one thing a headless run does not do by itself.
    if (roll < 7) return "screenshot " + (scratch_ / "frame.png").string();
    if (roll < 45) {
      const auto names = objects();
      return names.empty() ? "" : "tap " + one_of(names);
    }
    if (roll < 60) {
      const char* kinds[] = {"down", "move", "up"};
      return std::string("pointer ") + kinds[pick(0, 2)] + " " + point();
    }
    if (roll < 72) {
      const auto names = objects();
      if (names.empty()) return "";
      return "drag " + one_of(names) + " " + std::to_string(pick(-600, 600)) + " " +
             std::to_string(pick(-900, 900)) + " " + seconds();
    }
    if (roll < 82) return "wait " + seconds();
    if (roll < 90) {
      eng::Behaviour* controller = world.controller();
      if (!controller) return "";
      const auto operations = controller->operation_names();
      if (operations.empty()) return "";
      return "call " + one_of(operations) + (pick(0, 1) ? " " + any_int() : "");
    }
    if (roll < 95) {
      static const std::vector<std::string> ads = {
          "ads rewarded ready",    "ads rewarded none", "ads interstitial ready",
          "ads interstitial none", "ads finish earned", "ads finish early",
          "ads finish fail"};
      return one_of(ads);
    }
    static const std::vector<std::string> fields = {
        "isContinue true",  "isContinue false",  "ismodegohan true", "ismodegohan false",
        "isomakemode true", "isomakemode false", "ismenmode true",   "ismenmode false"};
    static const std::vector<std::string> numbers = {"resultScore", "selectStage",
                                                     "collection_back_type", "ending_type"};
    // Counters of a hand-edited save reach every scene that reads them.
    static const std::vector<std::string> keys = {
        "CLEAR_G",     "CLEAR_P",  "OK_CLEAR_G", "OK_CLEAR_P", "EX_CLEAR_G", "EX_CLEAR_P",
        "EX_CLEAR_LB", "CUSTOM_G", "CUSTOM_P",   "SoundState", "LaunchApp"};
    switch (pick(0, 2)) {
      case 0:
        return "field " + one_of(fields);
      case 1:
        return "field " + one_of(numbers) + " " + any_int();
      default:
        return "set " + one_of(keys) + " " + any_int();
    }
  }

  app::Runtime& runtime_;
  std::mt19937_64 random_;
  std::filesystem::path scratch_;
  std::ostream replies_{nullptr};  // the console's answers are not looked at
  eng::Console console_{replies_, std::cerr};
};

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    std::cerr << "usage: monkey [--seed N] [--frames N]\n";
    return 2;
  }
  std::string pattern =
      (std::filesystem::temp_directory_path() / "gohanpan-monkey-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("monkey: no scratch folder");
    return 2;
  }
  int status = 0;
  {
    app::Options options;
    options.headless = true;
    options.seed = settings.seed;
    options.data_dir = pattern;
    options.asset_root = app::find_asset_root(argv[0]);
    app::Runtime runtime(options);
    Monkey monkey(runtime, settings.seed, pattern);
    const long until = runtime.world().frame_count() + settings.frames;
    long actions = 0;
    while (runtime.world().frame_count() < until) {
      monkey.act();
      ++actions;
    }
    std::cerr << "monkey: seed " << settings.seed << ", " << actions << " actions, "
              << settings.frames << " frames, " << runtime.world().scenes().names().size()
              << " scenes: no fault\n";
  }
  std::error_code ec;
  std::filesystem::remove_all(pattern, ec);
  return status;
}
