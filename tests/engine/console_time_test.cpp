// How long `wait` and `drag` run: whole frames, bounded, and every duration
// that is not a sensible stretch of game time refused before a frame runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "engine/automation/console.h"
#include "engine/automation/core_commands.h"
#include "engine/automation/fields.h"
#include "engine/automation/game_time.h"
#include "engine/automation/ui_commands.h"
#include "engine/store/save_store.h"
#include "tests/engine/temp_dir.h"
#include "tests/engine/ui_scene.h"

namespace {

struct TimedConsole : uitest::UiScene {
  std::ostringstream out, err;
  eng::Console console{out, err};
  eng::Fields fields;
  testdir::TempDir dir;
  std::unique_ptr<eng::SaveStore> store = eng::SaveStore::open(dir.path());

  TimedConsole() {
    element("Handle", {300, 400}, {100, 100});
    eng::add_core_commands(console, world, *store, fields);
    eng::add_ui_commands(console, world);
  }
  // The frames the line ran, or -1 when the console refused it.
  long frames_of(const std::string& line) {
    const long before = world.frame_count();
    try {
      console.run_line(line);
    } catch (const eng::ConsoleError&) {
      EXPECT_EQ(world.frame_count(), before) << line << ": refused after running frames";
      return -1;
    }
    return world.frame_count() - before;
  }
};

struct Case {
  const char* seconds;
  long wait_frames;  // -1: an error
};

TEST(ConsoleTime, WaitAndDragRunWholeFramesWithinOneGameDay) {
  const Case cases[] = {
      {"0", 0},         {"-0", 0},     {"0.0167", 1},      {"0.01", 1},  // 0.6 of a frame: one
      {"1", 60},        {"2.5", 150},  {"86400", 5184000},  // one game day is the longest
      {"86400.01", -1}, {"1e9", -1},   {"1e300", -1},      {"-1", -1},
      {"-1e-9", -1},    {"0.008", -1},  // rounds to no frame at all
      {"1e-300", -1},   {"nan", -1},   {"inf", -1},        {"-inf", -1},
      {"1e400", -1},    {"ten", -1},   {"1s", -1},
  };
  TimedConsole s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // A day of frames is counted, not run: both commands count through the
    // same check.
    if (c.wait_frames > 1000) {
      EXPECT_EQ(eng::console_frames(c.seconds), c.wait_frames);
      continue;
    }
    EXPECT_EQ(s.frames_of(std::string("wait ") + c.seconds), c.wait_frames);
    // A drag adds its press and its release, and moves at least once.
    const long drag = s.frames_of(std::string("drag Handle 10 0 ") + c.seconds);
    EXPECT_EQ(drag, c.wait_frames < 0 ? -1 : std::max(1L, c.wait_frames) + 2);
  }
}

}  // namespace
