// The console's screenshot command.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/automation/console.h"
#include "engine/automation/render_commands.h"
#include "render_fixture.h"

namespace {

using namespace render_test;

// The command draws the frame itself, since nothing here renders beforehand. Reading pixel (0,
// 1919), the bottom left corner, shows that the picture reaches the full height of 1920.
TEST(RenderCommands, ScreenshotWritesTheFrameOrFails) {
  Screen screen;
  screen.camera->background = {1, 0, 0, 1};
  std::ostringstream out, err;
  eng::Console console(out, err);
  eng::add_render_commands(console, screen.world);
  TempDir dir;
  const auto file = dir.path() / "title.png";

  console.run_line("screenshot " + file.string());
  const auto shot = eng::load_png(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 1080);
  EXPECT_EQ(shot->at(0, 1919), kRed);
  EXPECT_EQ(out.str(), "");

  // The folder no/such was not created, so the save fails, and run_line passes that on as an
  // exception.
  eng::log::Capture log;
  EXPECT_THROW(console.run_line("screenshot " + (dir.path() / "no/such/dir.png").string()),
               eng::ConsoleError);
  EXPECT_THROW(console.run_line("screenshot"), eng::ConsoleError);
}

}  // namespace
