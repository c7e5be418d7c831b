/*
 * Registers the handlers that let a script load scenes, advance time, and read or change saves,
 * fields and controller operations. The lambdas hold references to the console, world, store and
 * fields, so those must outlive any run of the script. Arguments arrive as text whose count
 * Console has already checked, which is why they are indexed directly; what the text means is
 * checked here, and a bad value fails the command through console_fail.
 */
#include "engine/automation/core_commands.h"

#include "engine/automation/console.h"
#include "engine/automation/fields.h"
#include "engine/automation/game_time.h"
#include "engine/core/world.h"
#include "engine/store/save_store.h"

namespace eng {
namespace {

int int_arg(const std::string& s) {
  auto v = parse_int(s);
  if (!v) console_fail("'" + s + "' is not a whole number");
  return *v;
}

}  // namespace

void add_core_commands(Console& console, World& world, SaveStore& store, Fields& fields) {
  console.add("load", 1, 1, [&world](const Console::Args& a) {
    // Between two frames is where a load takes effect, so it happens now.
    world.load_scene_now(a[0]);
  });
  console.add("wait", 1, 1, [&world](const Console::Args& a) {
    // The duration is validated before the first frame runs, so a refused wait leaves the world
    // where it was; "wait 0.5" advances 30 frames.
    const long frames = console_frames(a[0]);
    for (long i = 0; i < frames; ++i) world.frame(World::kHeadlessFrame);
  });
  console.add("scene", 0, 0,
              [&](const Console::Args&) { console.reply("scene=" + world.scene_name()); });
  console.add("get", 1, 1, [&](const Console::Args& a) {
    console.reply(a[0] + "=" + std::to_string(store.get(a[0], 0)));
  });
  console.add("set", 2, 2, [&store](const Console::Args& a) {
    // A write the save did not take is lost progress, never a quiet success.
    if (!store.set(a[0], int_arg(a[1])))
      console_fail("the save did not take " + a[0] + " = " + a[1] + " (the log says why)");
  });
  console.add("field", 1, 2, [&](const Console::Args& a) {
    if (!fields.contains(a[0])) console_fail("no field '" + a[0] + "'");
    if (a.size() == 1) {
      // Holds a value, since contains has just found the name.
      console.reply(a[0] + "=" + *fields.get(a[0]));
    } else if (!fields.set(a[0], a[1])) {
      console_fail("'" + a[1] + "' is not a value of " + a[0]);
    }
  });
  console.add("call", 1, 2, [&world](const Console::Args& a) {
    // Fetched at each call, as a load may have changed the scene since the last one.
    Behaviour* controller = world.controller();
    if (!controller) console_fail("scene '" + world.scene_name() + "' has no controller");
    if (!controller->has_operation(a[0]))
      console_fail("the controller of '" + world.scene_name() + "' has no operation '" + a[0] +
                   "'");
    if (a.size() == 2)
      controller->call(a[0], Arg(int_arg(a[1])));
    else
      controller->call(a[0]);
  });
}

}  // namespace eng
