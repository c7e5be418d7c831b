/*
 * Adds one command, which writes a screenshot to the path given and fails the script when that
 * cannot be done.
 */
#include "engine/automation/render_commands.h"

#include "engine/automation/console.h"
#include "engine/render/capture.h"

namespace eng {

void add_render_commands(Console& console, World& world) {
  console.add("screenshot", 1, 1, [&world](const Console::Args& a) {
    if (!screenshot(world, a[0])) console_fail("cannot write a screenshot to '" + a[0] + "'");
  });
}

}  // namespace eng
